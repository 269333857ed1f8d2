// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/spoken_texts.h"

#include "circuit/fault_explanations.h"
#include "circuit/signal_table.h"
#include "common/translate.h"
#include "instruments/ohmmeter.h"

#include <array>

namespace velmora {

std::string Test_point_heard(const std::string& Supply_type, int point)
{
    const std::string name = Test_point_name(Supply_type, point);
    // A point with no name is spoken by its number alone.
    if (name.empty())
        return With_arguments(Translate("Velmora", "Test point %1"), { std::to_string(point) });
    return With_arguments(Translate("Velmora", "Test point %1, %2"), { std::to_string(point), name });
}

std::string Volts_heard(const std::string& digits, int row)
{
    // Only AC_row is spoken as AC; any other row is spoken as DC.
    return With_arguments(
        row == AC_row ? Translate("Velmora", "%1 volts AC") : Translate("Velmora", "%1 volts DC"), { digits });
}

std::string Ohms_heard(const std::string& digits)
{
    return With_arguments(Translate("Velmora", "%1 ohms"), { digits });
}

std::string Vertical_gain_heard(int item)
{
    static const std::array<const char*, 4> gains { Translatable("Velmora", "0.2 volts per division"),
        Translatable("Velmora", "1 volt per division"), Translatable("Velmora", "5 volts per division"),
        Translatable("Velmora", "50 volts per division") };
    // The item is the gain list's zero-based index; anything outside 0 to 3 says nothing.
    if (item < 0 || item > 3)
        return {};
    return Translate("Velmora", gains[static_cast<std::size_t>(item)]);
}

std::string Coupling_heard(bool ac)
{
    return ac ? Translate("Velmora", "AC coupling") : Translate("Velmora", "DC coupling");
}

std::string Ohmmeter_part_heard(int part)
{
    // The meter's part numbers are the answer list's items, but for the resistor.
    return Answer_part_name(part == Bleeder_resistor ? 6 : part);
}

namespace {
std::string Points_left(int left)
{
    // Picks the singular wording for one point and the counted wording for any other number, zero
    // included.
    return left == 1 ? Translate("Velmora", "one point left.")
                     : With_arguments(Translate("Velmora", "%1 points left."), { std::to_string(left) });
}
} // namespace

std::string Ohmmeter_test_name(Control part, const std::string& Supply_type)
{
    // The smaller boards letter their diodes from D1, whatever position they sit in.
    const bool smaller_board = Supply_type == "fullwave" || Supply_type == "halfwave";
    std::string what;
    switch (part) {
    case Control::primary_side_of_transformer: what = Translate("Velmora", "primary"); break;
    case Control::secondary_side_of_transformer: what = Translate("Velmora", "secondary"); break;
    case Control::body_diode_1: what = "D1"; break;
    case Control::body_of_diode_2: what = smaller_board ? "D1" : "D2"; break;
    case Control::body_of_diode_3: what = "D3"; break;
    case Control::body_of_diode_4: what = smaller_board ? "D2" : "D4"; break;
    case Control::body_of_resistor: what = "R1"; break;
    default: return {};
    }
    return With_arguments(Translate("Velmora", "Ohmmeter test %1"), { what });
}

std::string Points_heard(int charged, int left)
{
    // Same singular-or-counted choice as Points_left, followed by the points left.
    const std::string cost = charged == 1 ? Translate("Velmora", "One point charged")
                                          : With_arguments(Translate("Velmora", "%1 points charged"),
                                                { std::to_string(charged) });
    return cost + ", " + Points_left(left);
}

std::string Answer_part_name(int item)
{
    // The answer list's own words, so that the list and the sentences agree.
    static const std::array<const char*, 11> names { Translatable("Velmora", "Switch"),
        Translatable("Velmora", "Fuse"), Translatable("Velmora", "Transformer primary"),
        Translatable("Velmora", "Transformer secondary"), Translatable("Velmora", "Capacitor C1"),
        Translatable("Velmora", "Resistor R1"), Translatable("Velmora", "Regulator U1"),
        Translatable("Velmora", "Diode D1"), Translatable("Velmora", "Diode D2"), Translatable("Velmora", "Diode D3"),
        Translatable("Velmora", "Diode D4") };
    // Items 1 to 11 map to index item - 1, e.g. 7 gives "Regulator U1"; 0 or anything out of range
    // gives an empty name, which Grading_sentence reads as no part chosen.
    if (item < 1 || item > 11)
        return {};
    return Translate("Velmora", names[static_cast<std::size_t>(item - 1)]);
}

std::string Grading_sentence(const Grading_heard& g)
{
    const std::string part = Answer_part_name(g.chosen_item);
    std::string s;
    // A right answer always names its part; a wrong one with an empty name becomes "No part
    // chosen".
    if (g.right)
        s = With_arguments(Translate("Velmora", "%1: right."), { part });
    else if (part.empty())
        s = Translate("Velmora", "No part chosen: wrong.");
    else
        s = With_arguments(Translate("Velmora", "%1: wrong."), { part });
    if (!g.right) {
        s += ' ';
        // 1 and 2 have their own words; any other count is spoken as the third wrong try.
        s += g.wrong_tries == 1 ? Translate("Velmora", "First wrong try.")
            : g.wrong_tries == 2 ? Translate("Velmora", "Second wrong try.")
                                 : Translate("Velmora", "Third wrong try.");
        s += ' ';
        // A failed supply names the correct part; a supply still open says how many attempts and
        // points are left.
        if (g.failed)
            s += With_arguments(
                Translate("Velmora", "The correct part was the %1. No points were earned for this power supply."),
                { Answer_part_name(g.right_item) });
        else
            s += (g.wrong_tries == 1 ? Translate("Velmora", "Two more attempts,")
                                     : Translate("Velmora", "One more attempt,"))
                + " " + Points_left(g.points_left);
    }
    // Every sentence ends with the running total, right or wrong.
    s += ' ';
    s += With_arguments(Translate("Velmora", "Total score %1 points."), { std::to_string(g.total) });
    return s;
}

} // namespace velmora
