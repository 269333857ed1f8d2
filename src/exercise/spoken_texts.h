// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <string>

namespace velmora {

// The sentences a screen reader speaks as things happen on the workbench:
// what a sighted student reads off the displays and the score lines at that
// moment. Composed by the exercise, which alone knows what just happened (a
// new reading or only the drift, the point probed, the part chosen).

// "Test point 18, top of C1"; only the number where the board has no part there.
std::string Test_point_heard(const std::string& Supply_type, int point);

// A voltmeter reading in the digits the display shows: "11.43721 volts DC".
std::string Volts_heard(const std::string& digits, int row);

// An ohmmeter reading in the digits the display shows: "12.0348 ohms".
std::string Ohms_heard(const std::string& digits);

// The scope's settings as the student changes them: "1 volt per division",
// "AC coupling".
std::string Vertical_gain_heard(int item);
std::string Coupling_heard(bool ac);

// What a part on the ohmmeter is, by the ohmmeter's part number (Ohmmeter_part,
// which already letters the diodes as their board does): "Diode D1".
std::string Ohmmeter_part_heard(int part);

// What a part's button on the board is called for a screen reader, as this
// supply type letters its parts: "Ohmmeter test D1". Empty for a control that
// is no part the ohmmeter takes.
std::string Ohmmeter_test_name(Control part, const std::string& Supply_type);

// What a measurement cost: "One point charged, 12 points left."
std::string Points_heard(int charged, int left);

// The answer list's items 1..11 by name ("Transformer secondary"); empty
// for any other number.
std::string Answer_part_name(int item);

// After a grading: the part chosen and the outcome, the wrong tries, the right
// part after the third wrong answer, and the total score.
struct Grading_heard {
    int chosen_item = 0; // 0: no part was chosen
    bool right = false;
    int wrong_tries = 0;
    bool failed = false;   // the third wrong answer: the right part is shown
    int right_item = 0;    // named when failed
    int points_left = 0;   // on the supply, after a wrong answer
    int total = 0;
};
std::string Grading_sentence(const Grading_heard& g);

} // namespace velmora
