#include "exercise/trainer_debrief.h"

#include "exercise/trainer.h"

namespace velmora {

bool Debrief_available(const Trainer& trainer)
{
    // A graded supply is what puts the next-supply panel up.
    return trainer.Practice_mode == 0 && trainer.ui.is_visible(Control::Score_page_text_cover_panel);
}

Debrief Debrief_of_current_supply(const Trainer& trainer)
{
    Debrief_inputs in;
    in.Supply_type = trainer.Supply_type;
    in.Using_voltmeter = trainer.Using_voltmeter == 1;
    in.Fault_code = trainer.Probes.fault_code();
    in.Parameters = trainer.Parameters;
    in.Probes = trainer.Probes.readings();
    return Make_debrief(in);
}

} // namespace velmora
