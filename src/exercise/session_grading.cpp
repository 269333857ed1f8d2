// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"
#include "exercise/fault_sequence.h"
#include "exercise/scoring_texts.h"
#include "exercise/session.h"
#include "exercise/spoken_texts.h"

namespace velmora {

// Two gates: the probe decides whether this reading is chargeable (it is told whether the ohmmeter
// is on), and the scorecard whether points were taken; only then is the points line redrawn.
void Session::charge_measurement()
{
    if (!probe_.charge_reading(ohmmeter_.is_on()))
        return;
    if (scorecard_.charge_measurement())
        ui_.set_text(Control::User_Score_third_line, Points_text(scorecard_.points()));
}

// Reads the chosen answer, grades it on the scorecard, records it, then rewrites the score page
// and speaks one sentence summing up the grade.
void Session::grade_selected_part()
{
    // Only a started troubleshooting exercise grades, each supply once.
    if (!scorecard_.open_for_grading())
        return;
    ui_.turn_notebook_to(Translate("Velmora", "User Score"));
    // The list's selection is zero-based and is cleared with -1 (as next_supply does), so adding 1
    // gives a one-based item, or 0 when nothing is selected.
    const int chosen = ui_.selected_item(Control::answer_list) + 1;
    problems_.reveal_regulator_fault();
    // No part chosen is never the answer.
    const bool right = chosen >= 1 && chosen == problems_.fault_code();
    // Kept so the points this supply added can be reported as a difference, e.g. a total of 20
    // before and 31 after reports 11.
    const int total_before = scorecard_.total();
    const Scorecard::Grade grade = scorecard_.grade(right);
    // A refused grade leaves no trace: it is not reported, not logged, and the switch below
    // returns before the page or speech changes.
    if (grade != Scorecard::Grade::Refused)
        report_.part_chosen(chosen);
    // Both a wrong try that still allows another and the final failing one go into the probe log's
    // record of wrong choices.
    if (grade == Scorecard::Grade::Wrong || grade == Scorecard::Grade::Failed)
        probe_log_.chose_wrongly(chosen);
    switch (grade) {
    case Scorecard::Grade::Right:
        // The points reported are only what this supply just added, then the supply is covered and
        // locked.
        report_graded_supply(true, scorecard_.total() - total_before);
        ui_.set_text(Control::User_Score_line_four, Translate("Velmora", " Excellent, you are RIGHT ! ! !"));
        ui_.set_text(Control::User_Score_line_five, "");
        ui_.set_text(Control::User_Score_third_line, "");
        close_graded_supply();
        break;
    case Scorecard::Grade::Wrong:
        ui_.set_text(Control::User_Score_third_line, Points_text(scorecard_.points()));
        // The first wrong try leaves two more attempts, any later Wrong leaves one; the try that
        // uses up the last comes back as Failed instead.
        if (scorecard_.wrong_tries() == 1) {
            ui_.set_text(
                Control::User_Score_line_four, Translate("Velmora", "Sorry, your selection is incorrect. Try again."));
            ui_.set_text(Control::User_Score_line_five,
                Translate("Velmora", "You have two more attempts to find the bad part."));
        } else {
            ui_.set_text(Control::User_Score_line_four,
                Translate("Velmora", "Sorry, the option you selected is incorrect. Try again."));
            ui_.set_text(
                Control::User_Score_line_five, Translate("Velmora", "You have one more attempt to find the bad part."));
        }
        break;
    case Scorecard::Grade::Failed:
        ui_.set_text(
            Control::User_Score_third_line, Translate("Velmora", "No points were earned servicing this power supply."));
        ui_.set_text(Control::User_Score_line_four,
            Translate("Velmora", "Sorry, your are incorrect. An arrow points to the correct option."));
        ui_.set_text(Control::User_Score_line_five,
            Translate("Velmora", "Select \"NEXT ITEM\" to go on to the next bad power supply"));
        // Red score, the arrow at the right part and a locked answer list are each undone by
        // next_supply when the next supply begins.
        set_score_colour(Colour::Red);
        point_to_right_answer();
        ui_.disable(Control::answer_list);
        report_graded_supply(false, 0);
        close_graded_supply();
        break;
    case Scorecard::Grade::Refused:
        return;
    }
    // Reached only after Right, Wrong or Failed; Refused has already returned.
    ui_.set_text(Control::User_Score_second_line, Total_score_text(scorecard_.total()));
    Grading_heard heard;
    // A missing choice goes in as 0, which Answer_part_name turns into an empty name and
    // Grading_sentence into "No part chosen".
    heard.chosen_item = chosen >= 1 ? chosen : 0;
    heard.right = grade == Scorecard::Grade::Right;
    heard.wrong_tries = scorecard_.wrong_tries();
    heard.failed = grade == Scorecard::Grade::Failed;
    heard.right_item = Answer_item_of(problems_.fault_code());
    heard.points_left = scorecard_.points();
    heard.total = scorecard_.total();
    std::string sentence = Grading_sentence(heard);
    // On the last supply a finished grade also says the exercise is complete, matching the line
    // offer_certificate writes on the page.
    if (scorecard_.is_graded() && problems_.is_last())
        sentence += " " + Translate("Velmora", "Your exercise is complete. Click the button below to proceed.");
    ui_.announce(sentence);
}

// A graded supply is covered and locked; only "Next Power Supply" (or, after
// the tenth, "Score Printing") goes on.
void Session::close_graded_supply()
{
    // Disabling the notebook and hiding the grade button keep a second grade from being asked for
    // on the same supply.
    ui_.disable(Control::notebook);
    ui_.hide(Control::grade_button);
    ui_.show(Control::graded_supply_cover);
    ui_.show(Control::Score_page_text_cover_panel);
    ui_.show(Control::next_supply_button);
    // The grading button is gone; the focus goes on, never to "Quit exercise",
    // whose question Enter answers with Yes.
    ui_.set_focus(Control::next_supply_button);
    // On the last supply the same button is relabelled to lead to the certificate instead.
    if (problems_.is_last())
        offer_certificate();
}

void Session::point_to_right_answer()
{
    // The arrow moves 14 pixels lower for each fault code, e.g. code 3 puts it at 254 + 42 = 296.
    ui_.move(Control::right_answer_arrow, 425, 254 + 14 * problems_.fault_code());
    ui_.show(Control::right_answer_arrow);
    ui_.set_spoken_text(Control::right_answer_arrow,
        With_arguments(Translate("Velmora", "The correct part: %1"), { Answer_part_name(Answer_item_of(problems_.fault_code())) }));
}

void Session::offer_certificate()
{
    ui_.set_text(Control::User_Score_third_line, " ");
    ui_.set_text(Control::User_Score_line_five,
        Translate("Velmora", "Your exercise is complete. Click the button below to proceed."));
    // next_supply tells the two uses of this button apart through certificate_due.
    ui_.set_text(Control::next_supply_button, Translate("Velmora", "Score Printing"));
}

// The answer list is the bridge board's; the smaller boards have fewer parts
// and their extra items cannot be chosen.
void Session::choose_part_to_replace()
{
    // Zero-based index: the full-wave board accepts 0 to 8 (up to Diode D2), the half-wave 0 to 7
    // (up to Diode D1); e.g. index 9, Diode D3, on the full-wave board clears the selection.
    const int index = ui_.selected_item(Control::answer_list);
    const std::string& type = supply_.type();
    const bool beyond_board = (type == "fullwave" && index > 8) || (type == "halfwave" && index > 7);
    if (beyond_board)
        select_radio_item(Control::answer_list, -1);
}

bool Session::certificate_due() const
{
    return scorecard_.is_graded() && problems_.is_last();
}

void Session::next_supply()
{
    // The tenth graded supply offers the certificate instead of a next one.
    if (certificate_due()) {
        show_page(Page::Certificate);
        // With no completion_stamp_ function set, the certificate gets a default stamp.
        const Completion_stamp stamp = completion_stamp_ ? completion_stamp_() : Completion_stamp{};
        show_certificate(stamp.date_text, stamp.time_text);
        return;
    }
    // Everything grading covered, locked, pointed at or coloured is undone here, along with the
    // probe, before the new supply is set up.
    problems_.next();
    ui_.show(Control::grade_button);
    ui_.hide(Control::Score_page_text_cover_panel);
    ui_.hide(Control::graded_supply_cover);
    ui_.hide(Control::right_answer_arrow);
    ui_.enable(Control::answer_list);
    set_score_colour(Colour::Blue);
    return_probe_to_ground();
    read_instrument();
    ui_.set_text(Control::User_Score_top_line, Problem_counter_text(problems_.current()));
    ui_.set_text(Control::User_Score_third_line,
        Translate("Velmora", "13 points are available for repair of the current power supply."));
    ui_.set_text(
        Control::User_Score_line_four, Translate("Velmora", "Test the circuit then select the part to replace."));
    ui_.set_text(Control::User_Score_line_five, " ");
    select_radio_item(Control::answer_list, -1);
    set_up_supply();
    ui_.enable(Control::notebook);
    // Only now does the scorecard take the new supply, after its board and page are ready.
    scorecard_.start_supply();
    // The next-supply button went under its cover: the board has the focus.
    ui_.set_focus(Control::input_ac_l1);
    ui_.announce(With_arguments(Translate("Velmora", "Power supply %1 of 10. 13 points are available."),
        { std::to_string(problems_.current()) }));
}

void Session::quit_exercise()
{
    // Off the workbench nothing is quit and no question is asked; on it only a Yes goes on.
    if (page_ != Page::Workbench
        || ui_.confirm(Translate("Velmora", "Confirm"), Translate("Velmora", "Are you sure?")) != Answer::Yes)
        return;
    // The ending is reported first, then any part on the ohmmeter is put back before the menu
    // shows.
    end_attempt(Attempt_ending::Quit);
    leave_ohmmeter();
    show_menu();
}

} // namespace velmora
