/*
 * Prepares the trainer for a new problem: Assign_values_to_voltages first fits the diode controls
 * and overlay to the board type and draws the part values. It then fills the signal table with the
 * model that Supply_model picks for the current fault, and finally passes that fault to the
 * probes.
 */
#include "exercise/trainer.h"

namespace velmora {

void Trainer::Assign_values_to_voltages()
{
    // Must run first, because it draws the Parameters that the models read.
    Set_Up_Diodes_for_new_problem();
    switch (Supply_model) {
    case 1:
        Assign_bridge_voltages(Table, Parameters, Fault_code());
        break;
    case 2:
        Assign_full_wave_voltages(Table, Parameters, Fault_code());
        break;
    case 3:
        Assign_half_wave_voltages(Table, Parameters, Fault_code());
        break;
    default:
        break;
    }
    Probes.begin_supply(Fault_code());
}

void Trainer::Set_Up_Diodes_for_new_problem()
{
    // Full-wave and half-wave boards use only diode positions 2 and 4, and their hints call those
    // positions D1 and D2.
    const auto hide_positions_1_and_3 = [this] {
        for (Control c : {Control::body_diode_1, Control::body_of_diode_3, Control::bottom_of_diode_1,
                          Control::bottom_of_diode_3, Control::top_of_diode_1, Control::top_of_diode_3})
            ui.hide(c);
    };
    if (Supply_type == "fullwave") {
        hide_positions_1_and_3();
        ui.set_hint(Control::body_of_diode_2, "Double click to ohmmeter test D1.");
        ui.set_hint(Control::body_of_diode_4, "Double click to ohmmeter test D2.");
        ui.show(Control::full_wave_overlay_picture);
    } else if (Supply_type == "halfwave") {
        hide_positions_1_and_3();
        for (Control c : {Control::body_of_diode_4, Control::bottom_of_diode4, Control::top_of_diode_4})
            ui.hide(c);
        ui.set_hint(Control::body_of_diode_2, "Double click to ohmmeter test D1.");
        ui.show(Control::half_wave_overlay_picture);
    } else if (Supply_type == "bridge") {
        ui.show(Control::bridge_overlay_picture);
    }

    Parameters = Draw_problem_parameters(random);
    Spec_texts = Make_part_spec_texts(Parameters);
    // On a full-wave board the second line shows the centre-tapped rating, which is twice the
    // drawn one.
    const auto lines = Component_spec_lines(Spec_texts, Supply_type);
    const Control labels[] = {Control::Component_spec_1, Control::Component_spec_2, Control::Component_spec_3,
                              Control::Component_spec_4, Control::Component_spec_5};
    for (std::size_t i = 0; i < lines.size(); ++i)
        ui.set_text(labels[i], lines[i]);
}

} // namespace velmora
