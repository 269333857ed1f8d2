#include "exercise/trainer.h"
#include "instruments/number_format.h"

namespace velmora {

void Trainer::Part_DblClick(Control part)
{
    // Parts the board does not carry are hidden and take no double-click.
    if (!ui.is_visible(part))
        return;
    const bool bridge = Supply_type == "bridge";
    const bool full_wave = Supply_type == "fullwave";
    const Control empty_holes = full_wave                  ? Control::full_wave_empty_holes_overlay
                                : Supply_type == "halfwave" ? Control::half_wave_empty_holes_overlay
                                                            : Control::missing_transformer;
    switch (part) {
    case Control::primary_side_of_transformer:
        Show_ohmmeter_with(Control::missing_transformer, empty_holes, Control::transformer_on_ohmmeter_primary, 3);
        break;
    case Control::secondary_side_of_transformer:
        Show_ohmmeter_with(Control::missing_transformer, empty_holes,
                           full_wave ? Control::transformer_on_ohmmeter_with_ct : Control::transformer_on_ohmmeter_no_CT,
                           4);
        break;
    case Control::body_diode_1:
        Show_ohmmeter_with(Control::missing_diode_d1, Control::missing_diode_d1, Control::diode_on_ohmmeter, 8);
        break;
    case Control::body_of_diode_2:
        Show_ohmmeter_with(Control::missing_diode_d2, Control::missing_diode_d2, Control::diode_on_ohmmeter,
                           bridge ? 9 : 8);
        break;
    case Control::body_of_diode_3:
        Show_ohmmeter_with(Control::missing_diode_d3, Control::missing_diode_d3, Control::diode_on_ohmmeter, 10);
        break;
    case Control::body_of_diode_4: {
        const Control missing = full_wave ? Control::missing_diode_d4_for_fullwave : Control::missing_diode_d4;
        Show_ohmmeter_with(missing, missing, Control::diode_on_ohmmeter, bridge ? 11 : 9);
        break;
    }
    case Control::body_of_resistor:
        Show_ohmmeter_with(Control::missing_resistor, Control::missing_resistor, Control::resistor_on_ohmmeter, 12);
        break;
    default:
        break;
    }
}

void Trainer::Show_ohmmeter_with(Control board_picture, Control second_board_picture, Control ohmmeter_picture,
                                 int part)
{
    ui.hide(Control::Replace_part_button);
    ui.show(Control::mask_for_board_scope);
    Voltmeter_text_before_ohmmeter = ui.text(Control::Voltmeter_Display);
    ui.set_text(Control::Voltmeter_Display, "OFF");
    Part_under_test = static_cast<std::int16_t>(part);
    ui.show(board_picture);
    ui.show(second_board_picture);
    ui.hide(Control::TabbedNotebook1);
    ui.show(ohmmeter_picture);
    ui.disable(Control::Scope_AC_DC_Selection);
    Disable_the_Oscilloscope();
}

void Trainer::ohmmeter_on_buttonClick()
{
    if (Ohmmeter_in_use != 1) {
        Ohmmeter_in_use = 1;
        Deduct_one_point_for_measurement();
        Deduct_one_point_for_measurement();
    }
    Diode_Checking_With_Ohmmeter();
}

void Trainer::ohmmeter_change_sign_buttonClick()
{
    if (ui.is_visible(Control::plus_minus_reversed))
        ui.hide(Control::plus_minus_reversed);
    else
        ui.show(Control::plus_minus_reversed);
    if (Ohmmeter_in_use == 1)
        Diode_Checking_With_Ohmmeter();
}

void Trainer::ohmmeter_off_buttonClick()
{
    Exit_ohmmeter_restore_tabbedNotebook();
}

void Trainer::ohmmeter_cancel_buttonClick()
{
    Exit_ohmmeter_restore_tabbedNotebook();
}

void Trainer::Diode_Checking_With_Ohmmeter()
{
    const int F = Fault_code();
    const bool reversed = ui.is_visible(Control::plus_minus_reversed);
    switch (Part_under_test) {
    case 3:
        Put_value_on_ohmmeter_display(F == 3 ? Ohmmeter_open_reading : Parameters.Primary_ohms);
        break;
    case 4:
        Put_value_on_ohmmeter_display(F == 4 ? Ohmmeter_open_reading : Parameters.Secondary_ohms);
        break;
    case 8:
    case 9:
    case 10:
    case 11: {
        const bool open = F == Part_under_test || reversed;
        Put_value_on_ohmmeter_display(open ? Ohmmeter_open_reading
                                           : Parameters.Diode_forward_ohms[static_cast<std::size_t>(Part_under_test - 7)]);
        break;
    }
    case 12:
        Put_value_on_ohmmeter_display(Parameters.Resistor_ohms);
        break;
    default:
        break;
    }
}

void Trainer::Put_value_on_ohmmeter_display(double base)
{
    const double reading = base + random.Random(99) / 1000.0;
    Ohmmeter_reading_text = General_format(reading, Reading_precision, Decimal_separator);
    ui.set_text(Control::ohmmeter_display, Ohmmeter_reading_text);
}

void Trainer::make_ohmmeter_parts_invisible()
{
    for (Control c : {Control::resistor_on_ohmmeter, Control::transformer_on_ohmmeter_with_ct,
                      Control::transformer_on_ohmmeter_no_CT, Control::transformer_on_ohmmeter_primary,
                      Control::diode_on_ohmmeter, Control::missing_transformer, Control::missing_diode_d1,
                      Control::missing_diode_d2, Control::missing_diode_d3, Control::missing_diode_d4,
                      Control::missing_resistor, Control::mask_for_board_scope, Control::full_wave_empty_holes_overlay,
                      Control::half_wave_empty_holes_overlay, Control::missing_diode_d4_for_fullwave,
                      Control::plus_minus_reversed})
        ui.hide(c);
}

void Trainer::Exit_ohmmeter_restore_tabbedNotebook()
{
    Ohmmeter_in_use = 0;
    make_ohmmeter_parts_invisible();
    ui.show(Control::TabbedNotebook1);
    // Only give back what the ohmmeter took: quitting an exercise leaves through
    // here too, and must not blank a display the ohmmeter never switched off.
    if (ui.text(Control::Voltmeter_Display) == "OFF")
        ui.set_text(Control::Voltmeter_Display, Voltmeter_text_before_ohmmeter);
    ui.set_text(Control::ohmmeter_display, "OFF");
    ui.enable(Control::Scope_AC_DC_Selection);
    if (Practice_mode == 0)
        ui.show(Control::Replace_part_button);
    Enable_the_Oscilloscope();
}

} // namespace velmora
