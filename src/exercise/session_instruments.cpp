// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"
#include "exercise/board_controls.h"
#include "exercise/session.h"
#include "exercise/spoken_texts.h"
#include "instruments/number_format.h"
#include "instruments/trace_description.h"

namespace velmora {

// ---- probe and lead ------------------------------------------------------------------------

void Session::probe(int test_point)
{
    // A graded supply lies under the cover: nothing on its board reacts, so
    // no click can move the probe or charge a point after the grade.
    if (test_point < 1 || test_point > Test_point_count || scorecard_.is_graded())
        return;
    // A part on the ohmmeter has the board and the probe: the probe stays.
    if (ohmmeter_.has_part())
        return;
    // Reading the instrument may charge points, and the difference from this value is what the
    // announcement reports.
    const int points_before = scorecard_.points();
    // Drawn and read before recording, so the log gets the new point's reading rather than the
    // last one's.
    probe_.place_on(test_point);
    draw_probe();
    read_instrument();
    record_probe();
    speak_reading(Test_point_heard(supply_.type(), test_point), points_before);
}

void Session::speak_reading(const std::string& what_changed, int points_before)
{
    // With the voltmeter the sentence gives the display's digits and AC or DC; with the scope, the
    // words read_oscilloscope last made. E.g. 13 points before and 12 now adds "One point charged,
    // 12 points left."
    std::string sentence = what_changed + ": ";
    if (using_voltmeter_)
        sentence += Volts_heard(Shown_on_display(voltmeter_shown_, Voltmeter_display_characters), voltmeter_.row()) + ".";
    else
        sentence += scope_words_;
    // Nothing is said of points when none were charged.
    if (const int charged = points_before - scorecard_.points(); charged > 0)
        sentence += " " + Points_heard(charged, scorecard_.points());
    ui_.announce(sentence);
}

void Session::speak_displays()
{
    // A hidden display, or one behind another page, says nothing.
    if (page_ != Page::Workbench)
        return;
    // Only a voltmeter exercise speaks the voltmeter display, and while a part is on the ohmmeter
    // it reads as off.
    if (using_voltmeter_)
        ui_.set_spoken_text(Control::Voltmeter_Display,
            ohmmeter_.has_part() ? Translate("Velmora", "Voltmeter off")
                                 : Volts_heard(Shown_on_display(voltmeter_shown_, Voltmeter_display_characters),
                                     voltmeter_.row()));
    // The ohmmeter display is spoken in both exercises, on or off.
    ui_.set_spoken_text(Control::ohmmeter_display,
        ohmmeter_.is_on() ? Ohms_heard(Shown_on_display(ohms_shown_, Ohmmeter_display_characters))
                          : Translate("Velmora", "Ohmmeter off"));
}

void Session::record_probe()
{
    // The log keeps the point, the AC/DC row, the voltmeter's text and the scope settings together
    // for each record.
    probe_log_.record(probe_.point(), voltmeter_.row(), voltmeter_shown_, scope_settings_);
}

void Session::draw_probe()
{
    // Each piece of the drawn lead goes where the probe's layout puts it; entry i of each segment
    // list takes entry i of the matching layout array.
    const Point tip = probe_.tip();
    ui_.move(Control::red_probe_tip_icon, tip.left, tip.top);
    const Lead_layout lead = probe_.lead();
    ui_.move(Control::red_probe_lead_end, lead.lead_end.left, lead.lead_end.top);
    for (std::size_t i = 0; i < Vertical_lead_segments.size(); ++i)
        ui_.move(Vertical_lead_segments[i], lead.vertical[i].left, lead.vertical[i].top);
    ui_.move(Control::red_lead_upturn, lead.upturn.left, lead.upturn.top);
    for (std::size_t i = 0; i < Horizontal_lead_segments.size(); ++i)
        ui_.move(Horizontal_lead_segments[i], lead.horizontal[i].left, lead.horizontal[i].top);
}

void Session::return_probe_to_ground()
{
    probe_.return_to_ground();
    draw_probe();
}

// ---- voltmeter and drift -----------------------------------------------------------------------

void Session::read_voltmeter()
{
    // When read gives no text the display keeps its last reading and nothing is charged.
    const auto text = voltmeter_.read(supply_.signal_table(), probe_.point(), random_);
    if (!text)
        return;
    show_on_voltmeter(*text);
    // Charging comes only after a reading has been shown.
    charge_measurement();
}

void Session::show_on_voltmeter(const std::string& text)
{
    // Kept apart from the display because the display is set to OFF while a part is on the
    // ohmmeter; leave_ohmmeter and speech read this copy back.
    voltmeter_shown_ = text;
    ui_.set_text(Control::Voltmeter_Display, text);
    speak_displays();
}

void Session::show_on_ohmmeter(const std::string& text)
{
    // Kept for speech, which reads this copy rather than the display.
    ohms_shown_ = text;
    ui_.set_text(Control::ohmmeter_display, text);
    speak_displays();
}

void Session::meter_drift_tick()
{
    // Both draws happen on every tick, whichever display is on, so the
    // sequence of random numbers does not depend on what is shown.
    const std::string volts = voltmeter_.reading().drifted(random_);
    // While a part is on the ohmmeter the voltmeter display reads OFF, so the drifted text is
    // drawn but not shown.
    if (!ohmmeter_.has_part())
        show_on_voltmeter(volts);
    const std::string ohms = ohmmeter_.reading().drifted(random_);
    // The ohmmeter display drifts only while it is on and holding a part.
    if (ohmmeter_.is_on() && ohmmeter_.has_part())
        show_on_ohmmeter(ohms);
}

// ---- oscilloscope --------------------------------------------------------------------------------

void Session::read_oscilloscope()
{
    // A point outside 1 to Test_point_count draws nothing, logs nothing and charges nothing.
    const int point = probe_.point();
    if (point < 1 || point > Test_point_count)
        return;
    // The charge comes before the trace is built, so even an unknown shape that draws nothing
    // still costs it.
    charge_measurement();
    scope_.set_trace_colour(Colour::Blue);
    scope_.set_plot_colour(Colour::White);
    scope_.set_major_grid_colour(Colour::Green);
    const Trace_inputs inputs
        = scope_settings_.inputs(supply_.signal_table(), point, supply_.parameters().Regulator_voltage);
    const auto trace = Synthesise_trace(inputs);
    if (trace.empty())
        return; // an unknown shape leaves the last picture on the screen
    // Only a drawn trace is logged and described, so scope_words_ always describes the picture on
    // screen.
    probe_log_.scope_changed(point, scope_settings_);
    scope_words_ = Describe_trace(inputs, trace, decimal_separator());
    scope_.clear();
    // Each step either draws a line to its spot or moves the pen there without drawing.
    for (const Trace_step& step : trace) {
        if (step.draw)
            scope_.line_to(step.X, step.Y);
        else
            scope_.move_to(step.X, step.Y);
    }
}

void Session::choose_vertical_gain()
{
    // The trace is redrawn at once, and read_oscilloscope passes through charge_measurement on the
    // way.
    scope_settings_.choose_gain(ui_.selected_item(Control::Scope_Vertical_Gain_Radiogroup));
    read_oscilloscope();
}

// The one AC/DC switch serves both instruments: the voltmeter's row and the
// scope's coupling.
void Session::choose_coupling()
{
    // Item 0 gives voltmeter row 1 and DC coupling; item 1 gives row 2 and AC coupling.
    const int item = ui_.selected_item(Control::Scope_AC_DC_Selection);
    voltmeter_.set_row(item + 1);
    scope_settings_.set_ac_coupling(item == 1);
    read_instrument();
    // Recorded after the reading, so the log holds the reading with the new switch position.
    record_probe();
}

void Session::raise_trace()
{
    scope_settings_.raise_trace();
    read_oscilloscope();
    // The points are taken after the redraw, so a trace move is never said to cost anything even
    // if read_oscilloscope charged.
    if (!using_voltmeter_)
        speak_reading(Translate("Velmora", "Trace up"), scorecard_.points());
}

void Session::lower_trace()
{
    scope_settings_.lower_trace();
    read_oscilloscope();
    if (!using_voltmeter_)
        speak_reading(Translate("Velmora", "Trace down"), scorecard_.points());
}

void Session::move_trace_left()
{
    scope_settings_.move_trace_left();
    read_oscilloscope();
    if (!using_voltmeter_)
        speak_reading(Translate("Velmora", "Trace left"), scorecard_.points());
}

void Session::move_trace_right()
{
    scope_settings_.move_trace_right();
    read_oscilloscope();
    if (!using_voltmeter_)
        speak_reading(Translate("Velmora", "Trace right"), scorecard_.points());
}

// While a part is on the ohmmeter the scope keeps its last picture.
void Session::freeze_oscilloscope()
{
    // The storage-mode message only means something when the scope is the instrument in use.
    ui_.disable(Control::Scope_Vertical_Gain_Radiogroup);
    if (!using_voltmeter_)
        ui_.show(Control::Oscilloscope_Storage_Mode_Message);
}

void Session::unfreeze_oscilloscope()
{
    ui_.enable(Control::Scope_Vertical_Gain_Radiogroup);
    if (!using_voltmeter_)
        ui_.hide(Control::Oscilloscope_Storage_Mode_Message);
}

// ---- ohmmeter ----------------------------------------------------------------------------------------

void Session::test_part_on_ohmmeter(Control part)
{
    // Parts the board does not carry are hidden and take no double-click,
    // and a graded supply's parts lie under the cover.
    if (!Board_carries(supply_.type(), part) || ohmmeter_.has_part() || scorecard_.is_graded())
        return;
    // Remembered so that switching off or putting the part back returns the focus to the part that
    // was double-clicked.
    part_on_ohmmeter_ = part;
    const std::string& type = supply_.type();
    const bool bridge = type == "bridge";
    const bool full_wave = type == "fullwave";
    // A bridge board has no empty-holes overlay, so it shows the missing transformer a second time
    // instead.
    const Control empty_holes = full_wave ? Control::full_wave_empty_holes_overlay
        : type == "halfwave"              ? Control::half_wave_empty_holes_overlay
                                          : Control::missing_transformer;
    // The last argument is the ohmmeter's part number: on smaller boards the second and fourth
    // diode bodies take First_diode and First_diode + 1, on the bridge First_diode + 1 and
    // First_diode + 3, matching the D1/D2 lettering in Ohmmeter_test_name.
    switch (part) {
    case Control::primary_side_of_transformer:
        show_ohmmeter_with(
            Control::missing_transformer, empty_holes, Control::transformer_on_ohmmeter_primary, Primary_winding);
        break;
    case Control::secondary_side_of_transformer:
        show_ohmmeter_with(Control::missing_transformer, empty_holes,
            full_wave ? Control::transformer_on_ohmmeter_with_ct : Control::transformer_on_ohmmeter_no_CT,
            Secondary_winding);
        break;
    case Control::body_diode_1:
        show_ohmmeter_with(
            Control::missing_diode_d1, Control::missing_diode_d1, Control::diode_on_ohmmeter, First_diode);
        break;
    case Control::body_of_diode_2:
        show_ohmmeter_with(Control::missing_diode_d2, Control::missing_diode_d2, Control::diode_on_ohmmeter,
            bridge ? First_diode + 1 : First_diode);
        break;
    case Control::body_of_diode_3:
        show_ohmmeter_with(
            Control::missing_diode_d3, Control::missing_diode_d3, Control::diode_on_ohmmeter, First_diode + 2);
        break;
    case Control::body_of_diode_4: {
        const Control missing = full_wave ? Control::missing_diode_d4_for_fullwave : Control::missing_diode_d4;
        show_ohmmeter_with(missing, missing, Control::diode_on_ohmmeter, bridge ? First_diode + 3 : First_diode + 1);
        break;
    }
    case Control::body_of_resistor:
        show_ohmmeter_with(
            Control::missing_resistor, Control::missing_resistor, Control::resistor_on_ohmmeter, Bleeder_resistor);
        break;
    default:
        break;
    }
}

void Session::show_ohmmeter_with(
    Control board_picture, Control second_board_picture, Control ohmmeter_picture, int part)
{
    // The grade button and the board with its scope go under a mask while a part is on the meter;
    // leave_ohmmeter brings them back.
    ui_.hide(Control::grade_button);
    ui_.show(Control::mask_for_board_scope);
    ohmmeter_.take_part(part);
    // The voltmeter's reading comes back when the part leaves the ohmmeter.
    ui_.set_text(Control::Voltmeter_Display, Translate("Velmora", "OFF"));
    ui_.show(board_picture);
    ui_.show(second_board_picture);
    ui_.hide(Control::notebook);
    ui_.show(ohmmeter_picture);
    ui_.disable(Control::Scope_AC_DC_Selection);
    freeze_oscilloscope();
    speak_displays();
    // The next thing to do is switch the meter on, so the focus goes there.
    ui_.set_focus(Control::ohmmeter_on_button);
    ui_.announce(With_arguments(Translate("Velmora", "%1 on the ohmmeter. Switching it on costs two points."),
        { Ohmmeter_part_heard(part) }));
}

void Session::switch_ohmmeter_on()
{
    // Switching on costs two points, once per part on the meter.
    const int points_before = scorecard_.points();
    // switch_on says whether this switch-on is chargeable; otherwise the meter is still read and
    // spoken, and points_before equals the points, so nothing is said of cost.
    if (ohmmeter_.switch_on()) {
        report_.ohmmeter_used();
        charge_measurement();
        charge_measurement();
    }
    read_ohmmeter();
    speak_ohmmeter_reading(Translate("Velmora", "Ohmmeter on"), points_before);
}

void Session::speak_ohmmeter_reading(const std::string& what_changed, int points_before)
{
    std::string sentence = what_changed + ": " + Ohms_heard(Shown_on_display(ohms_shown_, Ohmmeter_display_characters)) + ".";
    if (const int charged = points_before - scorecard_.points(); charged > 0)
        sentence += " " + Points_heard(charged, scorecard_.points());
    ui_.announce(sentence);
}

void Session::reverse_ohmmeter_leads()
{
    // The reversed mark follows the meter's own lead state after the swap.
    ohmmeter_.reverse_leads();
    if (ohmmeter_.leads_reversed())
        ui_.show(Control::plus_minus_reversed);
    else
        ui_.hide(Control::plus_minus_reversed);
    // Only a switched-on meter is read again; when it is off, only the swap is announced.
    if (ohmmeter_.is_on()) {
        read_ohmmeter();
        speak_ohmmeter_reading(Translate("Velmora", "Test leads swapped"), scorecard_.points());
    } else
        ui_.announce(Translate("Velmora", "Test leads swapped."));
}

void Session::switch_ohmmeter_off()
{
    // Switching off and putting the part back both end the same way and return the focus to the
    // part that was on the meter.
    leave_ohmmeter();
    ui_.set_focus(part_on_ohmmeter_);
}

void Session::put_part_back()
{
    leave_ohmmeter();
    ui_.set_focus(part_on_ohmmeter_);
}

void Session::read_ohmmeter()
{
    // The reading depends on the supply's parameters and the current fault code; no text leaves
    // the display as it was.
    if (const auto text = ohmmeter_.read(supply_.parameters(), problems_.fault_code(), random_))
        show_on_ohmmeter(*text);
}

void Session::hide_ohmmeter_parts()
{
    // Hides every picture any part could have put up, whichever part it was, along with the mask
    // and the reversed-leads mark.
    for (Control c : { Control::resistor_on_ohmmeter, Control::transformer_on_ohmmeter_with_ct,
             Control::transformer_on_ohmmeter_no_CT, Control::transformer_on_ohmmeter_primary,
             Control::diode_on_ohmmeter, Control::missing_transformer, Control::missing_diode_d1,
             Control::missing_diode_d2, Control::missing_diode_d3, Control::missing_diode_d4, Control::missing_resistor,
             Control::mask_for_board_scope, Control::full_wave_empty_holes_overlay,
             Control::half_wave_empty_holes_overlay, Control::missing_diode_d4_for_fullwave,
             Control::plus_minus_reversed })
        ui_.hide(c);
    // The next part starts with leads the right way round.
    ohmmeter_.straighten_leads();
}

void Session::leave_ohmmeter()
{
    // Only give back what the ohmmeter took: quitting an exercise leaves through
    // here too, and must not touch a display the ohmmeter never switched off.
    const bool voltmeter_was_off = ohmmeter_.has_part();
    ohmmeter_.remove_part();
    hide_ohmmeter_parts();
    ui_.show(Control::notebook);
    if (voltmeter_was_off)
        ui_.set_text(Control::Voltmeter_Display, voltmeter_shown_);
    // The ohmmeter display always returns to OFF, and only then are the displays spoken.
    ui_.set_text(Control::ohmmeter_display, Translate("Velmora", "OFF"));
    speak_displays();
    // Coupling was disabled by show_ohmmeter_with.
    ui_.enable(Control::Scope_AC_DC_Selection);
    // Leaving the ohmmeter (or the exercise) gives the grading button back
    // only to a supply that still waits for its grade.
    if (scorecard_.open_for_grading())
        ui_.show(Control::grade_button);
    unfreeze_oscilloscope();
}

} // namespace velmora
