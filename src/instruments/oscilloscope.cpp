#include "exercise/trainer.h"
#include "instruments/trace_synthesis.h"

namespace velmora {

void Trainer::Update_Reading_On_The_Oscilloscope()
{
    if (Selected_test_point < 1 || Selected_test_point > Test_point_count)
        return;
    Deduct_one_point_for_measurement();
    scope.set_trace_colour(Colour::Blue);
    scope.set_plot_colour(Colour::White);
    scope.set_major_grid_colour(Colour::Green);

    Trace_inputs in;
    in.V_dc = Table.at(DC_row, Selected_test_point);
    in.V_ac = Table.at(AC_row, Selected_test_point);
    in.shape = Table.Trace_shape[static_cast<std::size_t>(Selected_test_point)];
    in.V_reg = Parameters.Regulator_voltage;
    in.g = Vertical_gain;
    in.ac_coupling = ui.selected_item(Control::Scope_AC_DC_Selection) == 1;
    in.P_v = Trace_vertical_position;
    in.P_h = Trace_horizontal_position;

    const auto trace = Synthesise_trace(in);
    if (trace.empty())
        return; // an unknown shape leaves the last picture on the screen
    scope.clear();
    for (const Trace_step& step : trace) {
        if (step.draw)
            scope.line_to(step.X, step.Y);
        else
            scope.move_to(step.X, step.Y);
    }
}

} // namespace velmora
