// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/fault_sequence.h"
#include "exercise/session.h"

#include <string>

namespace velmora {

// Reaches into a session's parts, so that a test can put the exercise into a
// state that would take many clicks to reach, or read what no screen shows.
struct Test_access {
    // Every accessor returns a reference into the session's own members, so a test that writes
    // through it changes the running exercise directly, with no check and no screen update.
    static Signal_table& table(Session& s) { return s.supply_.table_; }
    static Circuit_parameters& parameters(Session& s) { return s.supply_.parameters_; }
    static std::string& supply_type(Session& s) { return s.supply_.type_; }
    static bool& using_voltmeter(Session& s) { return s.using_voltmeter_; }
    static bool& practising(Session& s) { return s.practising_; }

    static std::array<std::int16_t, 11>& faults(Session& s) { return s.problems_.faults_; }
    static int& current_problem(Session& s) { return s.problems_.current_; }
    // Jumps to the tenth supply and grades it right, as the student would;
    // the certificate is due after it.
    static void finish_with_tenth_supply(Session& s)
    {
        // Set before the answer is chosen, so that fault_code() below reads the tenth problem's
        // fault rather than the one the session was on.
        s.problems_.current_ = 10;
        s.ui_.select_item(Control::answer_list, Answer_item_of(s.problems_.fault_code()) - 1);
        // Grades whatever the answer list has selected, so it must come after the selection above.
        s.grade_selected_part();
    }
    static int& fault_kinds(Session& s) { return s.problems_.fault_kinds_; }
    static int& problems_drawn(Session& s) { return s.problems_.problems_drawn_; }

    // Points, total and wrong tries are separate counters; setting one through here leaves the
    // others as they were.
    static int& points(Session& s) { return s.scorecard_.points_; }
    static int& total(Session& s) { return s.scorecard_.total_; }
    static int& wrong_tries(Session& s) { return s.scorecard_.wrong_tries_; }
    static std::uint32_t& seconds_on_task(Session& s) { return s.time_on_task_.seconds_; }

    static int& probed_point(Session& s) { return s.probe_.point_; }
    static Point& probe_tip(Session& s) { return s.probe_.tip_; }
    static Point& last_charged(Session& s) { return s.probe_.last_charged_; }

    static int& voltmeter_row(Session& s) { return s.voltmeter_.row_; }
    // The voltmeter's own reading text; voltmeter_shown below is a separate string, so setting one
    // does not change the other.
    static std::string& voltmeter_text(Session& s) { return s.voltmeter_.reading_.text_; }
    static std::string& voltmeter_shown(Session& s) { return s.voltmeter_shown_; }

    // The oscilloscope's gain and trace offsets are written as they are given; nothing here keeps
    // them within any range.
    static double& gain(Session& s) { return s.scope_settings_.gain_; }
    static double& trace_vertical(Session& s) { return s.scope_settings_.vertical_; }
    static double& trace_horizontal(Session& s) { return s.scope_settings_.horizontal_; }

    static bool& ohmmeter_on(Session& s) { return s.ohmmeter_.on_; }
    static int& ohmmeter_part(Session& s) { return s.ohmmeter_.part_; }
    static std::string& ohmmeter_text(Session& s) { return s.ohmmeter_.reading_.text_; }

    // These forward to the session's private steps, letting a test take a reading, freeze the
    // trace or offer the certificate without clicking through the screens.
    static void read_voltmeter(Session& s) { s.read_voltmeter(); }
    static void read_oscilloscope(Session& s) { s.read_oscilloscope(); }
    static void read_ohmmeter(Session& s) { s.read_ohmmeter(); }
    static void freeze_oscilloscope(Session& s) { s.freeze_oscilloscope(); }
    static void unfreeze_oscilloscope(Session& s) { s.unfreeze_oscilloscope(); }
    static void offer_certificate(Session& s) { s.offer_certificate(); }
    static void set_up_supply(Session& s) { s.set_up_supply(); }
};

} // namespace velmora
