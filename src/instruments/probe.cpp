#include "exercise/trainer.h"
#include "instruments/probe_lead.h"
#include "instruments/test_points.h"

namespace velmora {

void Trainer::Test_pointClick(int number)
{
    if (number < 1 || number > Test_point_count)
        return;
    const Point tip = Test_point_for(number).tip;
    ui.move(Control::red_probe_tip_icon, tip.left, tip.top);
    DrawProbeToSelected();
    Selected_test_point = static_cast<std::int16_t>(number);
    Update_reading_of_instrument();
    Probes.record(Selected_test_point, AC_DC_selection, ui.text(Control::Voltmeter_Display));
}

void Trainer::DrawProbeToSelected()
{
    const Lead_layout lead = Lay_lead(ui.position(Control::red_probe_tip_icon));
    ui.move(Control::red_probe_lead_end, lead.lead_end.left, lead.lead_end.top);
    for (std::size_t i = 0; i < Vertical_lead_segments.size(); ++i)
        ui.move(Vertical_lead_segments[i], lead.vertical[i].left, lead.vertical[i].top);
    ui.move(Control::red_lead_upturn, lead.upturn.left, lead.upturn.top);
    for (std::size_t i = 0; i < Horizontal_lead_segments.size(); ++i)
        ui.move(Horizontal_lead_segments[i], lead.horizontal[i].left, lead.horizontal[i].top);
}

void Trainer::Put_probe_on_main_ground()
{
    ui.move(Control::red_probe_tip_icon, Probe_start.left, Probe_start.top);
    DrawProbeToSelected();
    Selected_test_point = Main_ground_point;
}

} // namespace velmora
