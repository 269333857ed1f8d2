#include "instruments/test_points.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {
constexpr std::string_view move_probe = "Click here to move probe.";
constexpr std::string_view probe_here = "Click to move probe here.";

constexpr std::array<Test_point, 24> points{{
    {1, Control::input_ac_l1, {34, 117, 14, 20}, {39, 120}, move_probe},
    {2, Control::ac_input_l2, {32, 138, 15, 22}, {40, 142}, move_probe},
    {3, Control::main_ground, {9, 160, 15, 22}, {15, 165}, move_probe},
    {4, Control::switch_left_side, {45, 116, 12, 23}, {52, 123}, move_probe},
    {5, Control::switch_right_side, {85, 116, 17, 20}, {90, 121}, move_probe},
    {6, Control::fuse_left_side, {40, 62, 21, 26}, {54, 71}, probe_here},
    {7, Control::fuse_right_side, {91, 63, 19, 24}, {94, 71}, probe_here},
    {8, Control::transformer_s1_lead, {196, 136, 18, 19}, {206, 144}, probe_here},
    {9, Control::transformer_s2_lead, {195, 98, 17, 20}, {205, 104}, probe_here},
    {10, Control::top_of_diode_1, {209, 69, 22, 15}, {220, 78}, probe_here},
    {11, Control::top_of_diode_2, {230, 69, 22, 15}, {241, 78}, probe_here},
    {12, Control::top_of_diode_3, {209, 124, 22, 15}, {220, 133}, probe_here},
    {13, Control::top_of_diode_4, {231, 124, 22, 15}, {241, 132}, probe_here},
    {14, Control::bottom_of_diode_1, {209, 108, 22, 16}, {220, 112}, probe_here},
    {15, Control::bottom_of_diode_2, {231, 109, 22, 15}, {241, 111}, probe_here},
    {16, Control::bottom_of_diode_3, {211, 163, 20, 19}, {220, 167}, probe_here},
    {17, Control::bottom_of_diode4, {233, 163, 20, 19}, {241, 166}, probe_here},
    {18, Control::top_of_capacitor, {270, 51, 26, 17}, {283, 60}, probe_here},
    {19, Control::top_of_resistor, {334, 125, 22, 15}, {345, 134}, probe_here},
    {20, Control::top_of_regulator, {354, 76, 50, 15}, {365, 86}, probe_here},
    {21, Control::middle_of_regulator, {355, 90, 22, 9}, {365, 93}, probe_here},
    {22, Control::bottom_of_regulator, {353, 98, 23, 14}, {365, 101}, probe_here},
    {23, Control::transformer_p1_lead, {93, 136, 18, 19}, {104, 144}, probe_here},
    {24, Control::Transformer_p2_lead, {93, 96, 18, 19}, {104, 104}, probe_here},
}};
} // namespace

const std::array<Test_point, 24>& Test_points()
{
    return points;
}

const Test_point& Test_point_for(int number)
{
    return points.at(static_cast<std::size_t>(number - 1));
}

int Test_point_number_of(Control hotspot)
{
    const auto it = std::find_if(points.begin(), points.end(), [&](const Test_point& p) { return p.hotspot == hotspot; });
    return it == points.end() ? 0 : it->number;
}

bool Test_point_shown_on(int number, const std::string& Supply_type)
{
    static constexpr std::array half_wave_hidden{10, 12, 13, 14, 16, 17};
    static constexpr std::array full_wave_hidden{10, 12, 14, 16};
    if (Supply_type == "halfwave")
        return std::find(half_wave_hidden.begin(), half_wave_hidden.end(), number) == half_wave_hidden.end();
    if (Supply_type == "fullwave")
        return std::find(full_wave_hidden.begin(), full_wave_hidden.end(), number) == full_wave_hidden.end();
    return true;
}

} // namespace velmora
