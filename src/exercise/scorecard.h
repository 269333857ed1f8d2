// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// The score of a troubleshooting exercise: the points still to be earned on
// the supply on the bench (13 down to 0), the total (0 up to 130), the wrong
// tries on this supply, and whether it is still open for grading. Each
// supply is graded once: right, or wrong three times.
class Scorecard {
public:
    static constexpr int Points_per_supply = 13;
    static constexpr int Most_points = 130;

    enum class Grade { Right, Wrong, Failed, Refused };

    // A new exercise: nothing earned yet; scoring only in troubleshooting.
    void start_exercise(bool troubleshooting);
    // The next supply of the exercise, open for grading when scored.
    void start_supply();

    bool is_scoring() const { return scoring_; }
    bool open_for_grading() const { return scoring_ && !graded_; }
    // The supply on the bench has had its grade.
    bool is_graded() const { return scoring_ && graded_; }

    // One point less for a measurement, while any are left. True when one was taken.
    bool charge_measurement();
    // Grades the student's choice. Right adds the points left to the total;
    // wrong costs 5 points and a try, and the third wrong try fails the
    // supply. A supply not open for grading is refused and nothing changes.
    Grade grade(bool right);

    int points() const { return points_; }
    int total() const { return total_; }
    int wrong_tries() const { return wrong_tries_; }

private:
    friend struct Test_access;
    bool scoring_ = false;
    bool graded_ = false;
    int points_ = Points_per_supply;
    int total_ = 0;
    int wrong_tries_ = 0;
    int supplies_graded_ = 0;
};

} // namespace velmora
