// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/supply_review.h"

#include "circuit/fault_explanations.h"
#include "circuit/signal_table.h"
#include "common/translate.h"
#include "exercise/debrief.h"
#include "exercise/fault_sequence.h"

#include <algorithm>

namespace velmora {

namespace {
// Any row other than DC_row is spoken as AC, so a place has only these two forms.
std::string Place(const std::string& supply_type, int point, int row)
{
    return With_arguments(row == DC_row ? Translate("Velmora", "DC at the %1") : Translate("Velmora", "AC at the %1"),
        { Test_point_name(supply_type, point) });
}
} // namespace

Supply_review Review_of(const std::string& supply_type, bool using_voltmeter, int fault_code,
    const std::vector<int>& parts_chosen, const std::vector<Probe_step>& probes)
{
    Supply_review r;
    r.fault = Fault_in_plain_words(fault_code);
    r.explanation = Fault_explanation(supply_type, fault_code);
    for (int item : parts_chosen)
        r.parts_chosen.push_back(Answer_item_name(item));
    // The tell-tales come from the supply type and fault code alone, so the review needs none of
    // the supply's drawn values.
    const std::vector<Reading_place> tell_tales = Tell_tale_readings(supply_type, fault_code);
    // On the oscilloscope a point shows its whole trace: any setting there
    // counts, as the lesson counts it.
    const auto is_tell_tale = [&](int point, int row) {
        return std::any_of(tell_tales.begin(), tell_tales.end(), [&](const Reading_place& t) {
            return t.point == point && (!using_voltmeter || t.row == row);
        });
    };
    // Each probe keeps its order and is marked by whether it hit a tell-tale place; on the
    // oscilloscope the point alone has to match.
    for (const Probe_step& p : probes)
        r.probes.push_back({ Place(supply_type, p.point, p.row), is_tell_tale(p.point, p.row) });
    for (const Reading_place& t : tell_tales) {
        r.tell_tales.push_back(Place(supply_type, t.point, t.row));
        // A tell-tale counts once however often it was probed, so tell_tales_probed never exceeds
        // the size of tell_tales. On the scope, one probe of a point counts for both its AC and
        // its DC tell-tales.
        if (std::any_of(probes.begin(), probes.end(), [&](const Probe_step& p) {
                return p.point == t.point && (!using_voltmeter || p.row == t.row);
            }))
            ++r.tell_tales_probed;
    }
    for (int alike : Faults_reading_alike(supply_type, fault_code))
        r.reading_alike.push_back(Fault_in_plain_words(alike));
    return r;
}

} // namespace velmora
