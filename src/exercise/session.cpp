// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/session.h"
#include "common/translate.h"

#include "exercise/board_controls.h"
#include "exercise/scoring_texts.h"
#include "exercise/spoken_texts.h"

#include <array>
#include <span>

namespace velmora {

namespace {
// Shown or hidden as a group opposite voltmeter_controls by show_instrument_of_exercise.
constexpr std::array scope_controls { Control::scope_up_arrow, Control::scope_down_arrow, Control::scope_left_arrow,
    Control::scope_right_arrow, Control::Scope_Vertical_Gain_Radiogroup, Control::Scope_Screen_Frame_one,
    Control::Scope_screen_frame_two, Control::Scope_Screen_Frame_Three, Control::Scope_screen_plot,
    Control::Scope_Position_label };
// The voltmeter's controls, the counterpart of scope_controls.
constexpr std::array voltmeter_controls { Control::Voltmeter_Panel_Decoration,
    Control::Voltmeter_oscilloscope_cover_panel, Control::Voltmeter_Display, Control::Voltmeter_logo,
    Control::Voltmeter_Caption };
// The five score lines, top to bottom; set_score_colour recolours them as one.
constexpr std::array score_lines { Control::User_Score_top_line, Control::User_Score_second_line,
    Control::User_Score_third_line, Control::User_Score_line_four, Control::User_Score_line_five };
} // namespace

// Keeps references to the control panel, the scope's screen and the random source, so these must
// outlive the session; the clock goes to the time-on-task counter.
Session::Session(Control_panel& ui, Scope_screen& scope, Random_source& random, const Monotonic_clock& clock)
    : ui_(ui)
    , scope_(scope)
    , random_(random)
    , time_on_task_(clock)
{
}

// The workbench comes up reset as for an exercise, but none is started
// until the student picks one: nothing can be graded yet.
void Session::set_up_workbench()
{
    // Passing false keeps the scorecard from scoring, so the grade button stays hidden.
    reset_for_exercise(false);
}

void Session::set_decimal_separator(const std::string& separator)
{
    // Both meters format numbers with the same separator.
    voltmeter_.reading().set_decimal_separator(separator);
    ohmmeter_.reading().set_decimal_separator(separator);
}

void Session::set_score_colour(Colour colour)
{
    for (Control line : score_lines)
        ui_.set_font_colour(line, colour);
}

void Session::reset_for_exercise(bool started)
{
    ui_.set_text(Control::next_supply_button, Translate("Velmora", "Next Power Supply"));

    // Back to the whole bridge board; the supply's set-up hides what the
    // other boards lack.
    ui_.hide(Control::bridge_overlay_picture);
    ui_.hide(Control::half_wave_overlay_picture);
    ui_.hide(Control::full_wave_overlay_picture);
    // Every diode position is shown first because show_board_of_supply only hides the ones a board
    // lacks; without this a position hidden for a smaller board would stay hidden.
    for (Control c : Diode_position_controls())
        ui_.show(c);
    // The bridge's hints; show_board_of_supply renames them only for the full-wave and half-wave
    // boards, so the bridge relies on this reset.
    ui_.set_hint(Control::body_of_diode_2, Translate("Velmora", "Double click to ohmmeter test D2."));
    ui_.set_hint(Control::body_of_diode_4, Translate("Velmora", "Double click to ohmmeter test D4."));

    // The drift timer stays off while the bench is rebuilt and is enabled again at the end.
    ui_.disable(Control::meter_drift_timer);

    ui_.hide(Control::Score_page_text_cover_panel);
    ui_.hide(Control::graded_supply_cover);
    ui_.hide(Control::Oscilloscope_Storage_Mode_Message);

    voltmeter_.set_row(DC_row);
    // select_radio_item runs the gain and coupling rules only when the selection actually changes.
    select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 3);
    scope_settings_.centre_vertically();
    select_radio_item(Control::Scope_AC_DC_Selection, 0);

    probe_.start_on_ground();
    draw_probe();

    read_voltmeter();

    scope_settings_.centre_horizontally();

    hide_ohmmeter_parts();
    ui_.set_text(Control::ohmmeter_display, Translate("Velmora", "OFF"));

    ui_.hide(Control::Bridge_type_schematic_2);
    ui_.hide(Control::Full_wave_schematic_Diagram);
    ui_.hide(Control::half_wave_schematic);
    // The type comes from the supply, not from a parameter, so it must be set before the reset.
    const std::string& type = supply_.type();
    if (type == "bridge")
        ui_.show(Control::Bridge_type_schematic_2);
    else if (type == "fullwave")
        ui_.show(Control::Full_wave_schematic_Diagram);
    else if (type == "halfwave")
        ui_.show(Control::half_wave_schematic);

    // Draws the ten fault codes and restarts at problem 1 before the first set_up_supply reads
    // problem 1's code.
    problems_.draw(random_, type);

    show_instrument_of_exercise();

    // First build of problem 1's supply, from the code as drawn.
    set_up_supply();

    ui_.set_text(Control::User_Score_top_line, Problem_counter_text(1));
    ui_.set_text(Control::User_Score_second_line, Total_score_text(0));
    ui_.set_text(Control::User_Score_third_line,
        Translate("Velmora", "13 points are available for repair of the current power supply."));
    ui_.set_text(
        Control::User_Score_line_four, Translate("Velmora", "Test the circuit then select the part to replace."));
    // Line five is blanked with spaces.
    ui_.set_text(Control::User_Score_line_five, std::string(38, ' '));
    ui_.hide(Control::right_answer_arrow);
    // A graded supply of an earlier exercise may have left the notebook
    // locked and the score lines red; a new exercise starts clean.
    ui_.enable(Control::notebook);
    set_score_colour(Colour::Blue);

    // Scoring needs both a started exercise and no practice; the result decides below whether the
    // grade button shows.
    scorecard_.start_exercise(started && !practising_);
    ui_.turn_notebook_to(Translate("Velmora", "Part Specifications"));

    if (practising_) {
        // Clears problem 1's fault after the first build, which is why set_up_supply runs again
        // below.
        problems_.make_first_fault_free();
        ui_.disable(Control::answer_list);
        ui_.hide(Control::grade_button);
        ui_.show(Control::Grade_Information_Cover_Panel);
        ui_.hide(Control::next_supply_button);
        ui_.show(Control::No_scoring_memo_for_practice);
    } else {
        ui_.enable(Control::answer_list);
        // Without a started exercise there is nothing to grade.
        if (scorecard_.open_for_grading())
            ui_.show(Control::grade_button);
        else
            ui_.hide(Control::grade_button);
        ui_.hide(Control::Grade_Information_Cover_Panel);
        ui_.hide(Control::next_supply_button);
        ui_.hide(Control::No_scoring_memo_for_practice);
    }

    // Rebuilds the supply from the code now in slot 1 and begins the probe log and report again
    // for it; in practice that is a fault-free supply.
    set_up_supply();

    // The probe's point is read on the exercise's instrument now that the supply is final.
    read_instrument();

    ui_.enable(Control::meter_drift_timer);
    time_on_task_.start();
    // Index -1 clears any chosen part; when one was selected, the change runs the answer list's
    // rule as a click would.
    select_radio_item(Control::answer_list, -1);
}

// One instrument case holds either meter: the other one's controls go.
void Session::show_instrument_of_exercise()
{
    // Spans over the two fixed arrays let one pair of loops serve either meter.
    const std::span<const Control> shown
        = using_voltmeter_ ? std::span<const Control>(voltmeter_controls) : std::span<const Control>(scope_controls);
    const std::span<const Control> hidden
        = using_voltmeter_ ? std::span<const Control>(scope_controls) : std::span<const Control>(voltmeter_controls);
    for (Control c : hidden)
        ui_.hide(c);
    for (Control c : shown)
        ui_.show(c);
    if (using_voltmeter_) {
        // The coupling selector sits at a different spot for each meter; the storage-mode message
        // is disabled only with the voltmeter.
        ui_.move(Control::Scope_AC_DC_Selection, 416, 144);
        ui_.hide(Control::Oscilloscope_Horz_memo);
        ui_.hide(Control::Oscilloscope_logo);
        ui_.disable(Control::Oscilloscope_Storage_Mode_Message);
    } else {
        ui_.move(Control::Scope_AC_DC_Selection, 473, 192);
        ui_.show(Control::Oscilloscope_Horz_memo);
        ui_.show(Control::Oscilloscope_logo);
    }
}

void Session::on_task_tick()
{
    time_on_task_.tick();
}

void Session::exit_program()
{
    ui_.close_program();
}

void Session::read_instrument()
{
    // Only the exercise's instrument is read; the other is left as it was.
    if (using_voltmeter_)
        read_voltmeter();
    else
        read_oscilloscope();
}

void Session::select_radio_item(Control group, int index)
{
    // Selecting the item already selected does nothing, so the group's rule is not rerun.
    if (ui_.selected_item(group) == index)
        return;
    ui_.select_item(group, index);
    apply_radio_item(group);
}

void Session::radio_item_clicked(Control group)
{
    // Taken before the rule runs so speak_reading can say what the change cost.
    const int points_before = scorecard_.points();
    apply_radio_item(group);
    // Gain changes are spoken only with the oscilloscope; for the coupling group the voltmeter
    // repeats the test point while the scope names the coupling.
    if (group == Control::Scope_Vertical_Gain_Radiogroup && !using_voltmeter_)
        speak_reading(Vertical_gain_heard(ui_.selected_item(group)), points_before);
    else if (group == Control::Scope_AC_DC_Selection)
        speak_reading(using_voltmeter_ ? Test_point_heard(supply_.type(), probe_.point())
                                       : Coupling_heard(scope_settings_.ac_coupling()),
            points_before);
}

void Session::apply_radio_item(Control group)
{
    switch (group) {
    case Control::answer_list:
        choose_part_to_replace();
        break;
    case Control::Scope_Vertical_Gain_Radiogroup:
        choose_vertical_gain();
        break;
    case Control::Scope_AC_DC_Selection:
        choose_coupling();
        break;
    // Other groups have no rule here.
    default:
        break;
    }
}

// The board of the supply type: the diode positions it lacks are hidden and
// the ohmmeter hints name its own diodes.
void Session::show_board_of_supply()
{
    const std::string& type = supply_.type();
    // Each part's spoken ohmmeter-test name depends on the board type.
    for (Control c : { Control::primary_side_of_transformer, Control::secondary_side_of_transformer,
             Control::body_diode_1, Control::body_of_diode_2, Control::body_of_diode_3, Control::body_of_diode_4,
             Control::body_of_resistor })
        ui_.set_spoken_text(c, Ohmmeter_test_name(c, type));
    for (Control c : Diode_position_controls())
        if (!Board_carries(type, c))
            ui_.hide(c);
    // On the full-wave board the second and fourth diode positions are named D1 and D2; on the
    // half-wave board only the second position's hint is renamed, to D1.
    if (type == "fullwave") {
        ui_.set_hint(Control::body_of_diode_2, Translate("Velmora", "Double click to ohmmeter test D1."));
        ui_.set_hint(Control::body_of_diode_4, Translate("Velmora", "Double click to ohmmeter test D2."));
        ui_.show(Control::full_wave_overlay_picture);
    } else if (type == "halfwave") {
        ui_.set_hint(Control::body_of_diode_2, Translate("Velmora", "Double click to ohmmeter test D1."));
        ui_.show(Control::half_wave_overlay_picture);
    } else if (type == "bridge") {
        ui_.show(Control::bridge_overlay_picture);
    }
}

void Session::set_up_supply()
{
    // The board is shown before the supply is built; both follow supply_.type().
    show_board_of_supply();
    // Built from the current problem's code, drawing any randomness from the shared source.
    supply_.set_up(random_, problems_.fault_code());
    const auto lines = supply_.spec_lines();
    const Control labels[] = { Control::Component_spec_1, Control::Component_spec_2, Control::Component_spec_3,
        Control::Component_spec_4, Control::Component_spec_5 };
    // Labels are indexed by line, so spec_lines() must give at most five; with fewer, the
    // remaining labels keep their earlier text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        ui_.set_text(labels[i], lines[i]);
    // Kept apart from the problem sequence: grading rewrites a shorted
    // regulator's code to its answer, and the lesson must still name it.
    probe_log_.begin_supply(problems_.fault_code());
    // The report starts this supply's entry with the problem number, type and code as built.
    report_.begin_supply(problems_.current(), supply_.type(), problems_.fault_code());
}

} // namespace velmora
