// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/fault_models.h"
#include "exercise/fault_sequence.h"
#include "exercise/menu_logic.h"
#include "exercise/session.h"
#include "support/memory_panel.h"
#include "support/scripted_clock.h"
#include "support/scripted_random.h"

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::testing {

// The twelve exercises of the menu as the student sees them, written out here
// independently of the program's own table so that the two can be compared.
struct Exercise_kind {
    std::string_view button;
    std::string_view heading;
    std::string_view supply;
    int voltmeter;
    int practice;
};

inline void PrintTo(const Exercise_kind& kind, std::ostream* os)
{
    *os << kind.button;
}

inline constexpr std::array<Exercise_kind, 12> Exercise_kinds{{
    {"Halfwave_Trouble_with_Voltmeter", "Troubleshooting Half-wave Power Supply", "halfwave", 1, 0},
    {"Fullwave_Trouble_with_Voltmeter", "Troubleshooting Full-wave Power Supply", "fullwave", 1, 0},
    {"Bridge_Trouble_with_Voltmeter", "Troubleshooting Bridge Power Supply", "bridge", 1, 0},
    {"Halfwave_Trouble_with_Scope", "Troubleshooting Half-wave Power Supply", "halfwave", 0, 0},
    {"Fullwave_Trouble_with_Scope", "Troubleshooting Full-wave Power Supply", "fullwave", 0, 0},
    {"Bridge_Trouble_with_Scope", "Troubleshooting Bridge Power Supply", "bridge", 0, 0},
    {"Halfwave_Practice_with_Voltmeter", "Measurement Practice: Half-wave Power Supply", "halfwave", 1, 1},
    {"Fullwave_Practice_with_Voltmeter", "Measurement Practice: Full-wave Power Supply", "fullwave", 1, 1},
    {"Bridge_Practice_with_Voltmeter", "Measurement Practice: Bridge Power Supply", "bridge", 1, 1},
    {"Halfwave_Practice_with_Scope", "Measurement Practice: Half-wave Power Supply", "halfwave", 0, 1},
    {"Fullwave_Practice_with_Scope", "Measurement Practice: Full-wave Power Supply", "fullwave", 0, 1},
    {"Bridge_Practice_with_Scope", "Measurement Practice: Bridge Power Supply", "bridge", 0, 1},
}};

inline const Exercise_button& Button_named(std::string_view name)
{
    if (const auto* b = Exercise_button_named(name))
        return *b;
    throw std::invalid_argument("no exercise button " + std::string(name));
}

inline constexpr std::array<Control, 5> Score_lines{Control::User_Score_top_line, Control::User_Score_second_line,
                                                    Control::User_Score_third_line, Control::User_Score_line_four,
                                                    Control::User_Score_line_five};

// The program as it stands after start-up: the workbench created (with its
// reset without an exercise) and the menu created. Exercises are started
// through the menu's buttons, as the student starts them.
template <class Random>
struct Rig {
    Memory_panel ui;
    Memory_scope scope;
    Random random;
    Scripted_clock clock;
    Session t{ui, scope, random, clock};

    template <class... Seed>
    explicit Rig(Seed&&... seed) : random(std::forward<Seed>(seed)...)
    {
        t.set_up_workbench();
        t.set_up_certificate();
        t.set_up_menu();
    }

    void start(std::string_view button) { t.start_exercise(Button_named(button)); }

    // A student's click on an item of "SELECT PART TO REPLACE".
    void pick(int index)
    {
        ui.select_item(Control::answer_list, index);
        t.radio_item_clicked(Control::answer_list);
    }

    // Picks the right part of the current problem and grades it.
    void solve()
    {
        pick(Answer_item_of(t.fault_code()) - 1);
        t.grade_selected_part();
    }

    // Picks a part that is not the answer and grades it.
    void grade_wrong()
    {
        const int answer = Answer_item_of(t.fault_code());
        pick(answer == 1 ? 1 : 0);
        t.grade_selected_part();
    }
};

using Seeded_rig = Rig<Seeded_random>;
using Scripted_rig = Rig<Scripted_random>;

} // namespace velmora::testing
