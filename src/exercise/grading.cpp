/*
 * Grades the student's choice of bad part and moves the trainer from one faulty supply to the
 * next. A measurement costs a point unless the probe tip has not moved, each wrong try costs five
 * more, and the third wrong try earns nothing and shows an arrow at the right item. A right answer
 * or a third wrong one covers the screen and shows the next-item button, whose caption becomes
 * "Score Printing" on problem 10; Next_power_supply reads that caption to open the certificate
 * instead of advancing. Points_available, Wrong_tries, Total_score and Current_problem are shared
 * across these handlers.
 */
#include "exercise/scoring_texts.h"
#include "exercise/trainer.h"
#include "instruments/test_points.h"

namespace velmora {

void Trainer::Deduct_one_point_for_measurement()
{
    const Point tip = ui.position(Control::red_probe_tip_icon);
    // A second reading at the same tip position is free, but while Ohmmeter_in_use is 1 every
    // reading is charged, moved or not.
    if (tip.left == Last_charged_probe_left && tip.top == Last_charged_probe_top && Ohmmeter_in_use != 1)
        return;
    // Points stop at zero.
    if (Points_available >= 1) {
        --Points_available;
        ui.set_text(Control::User_Score_third_line, Points_text(Points_available));
    }
    // The position is remembered even when no point was left to take.
    Last_charged_probe_left = static_cast<std::int16_t>(tip.left);
    Last_charged_probe_top = static_cast<std::int16_t>(tip.top);
}

void Trainer::Replace_part_buttonClick()
{
    Grade_selection();
}

void Trainer::Grade_selection()
{
    ui.turn_notebook_to("User Score");
    // Counted before the check and reset to 0 after a right answer or the third wrong one, so it
    // is the number of tries on this supply including this one.
    ++Wrong_tries;
    // Rewrites the current problem's entry from 6 to 7, the same mapping Answer_item_of makes, so
    // item 7 is the right answer for that fault.
    if (Fault_code() == 6)
        Fault_table[static_cast<std::size_t>(Current_problem)] = 7;

    // The radio index is 0-based; adding one gives the answer item 1..11, and no selection (-1)
    // gives 0.
    const int chosen = ui.selected_item(Control::RadioGroup1) + 1;
    if (chosen == Fault_code()) {
        ui.disable(Control::TabbedNotebook1);
        ui.hide(Control::Replace_part_button);
        // The supply earns what is left: starting from 13 with one wrong try, 8 points are added.
        Total_score = static_cast<std::int16_t>(Total_score + Points_available);
        Wrong_tries = 0;
        Points_available = Points_per_supply;
        ui.set_text(Control::User_Score_line_four, " Excellent, you are RIGHT ! ! !");
        ui.set_text(Control::User_Score_line_five, "");
        ui.set_text(Control::User_Score_third_line, "");
        ui.show(Control::Screen_total_cover_for_next_selection);
        ui.show(Control::Score_page_text_cover_panel);
        ui.show(Control::Score_Next_Item_Button);
        if (Current_problem == 10)
            Prepare_For_Grade_Form();
    } else {
        // Five per wrong try, never below zero: 13, then 8, then 3.
        Points_available = Points_available < 5 ? std::int16_t{0} : static_cast<std::int16_t>(Points_available - 5);
        if (Wrong_tries == 1) {
            ui.set_text(Control::User_Score_third_line, Points_text(Points_available));
            ui.set_text(Control::User_Score_line_four, "Sorry, your selection is incorrect. Try again.");
            ui.set_text(Control::User_Score_line_five, "You have two more attempts to find the bad part.");
        } else if (Wrong_tries == 2) {
            ui.set_text(Control::User_Score_third_line, Points_text(Points_available));
            ui.set_text(Control::User_Score_line_four, "Sorry, the option you selected is incorrect. Try again.");
            ui.set_text(Control::User_Score_line_five, "You have one more attempt to find the bad part.");
        } else if (Wrong_tries == 3) {
            ui.set_text(Control::User_Score_third_line, "No points were earned servicing this power supply.");
            ui.set_text(Control::User_Score_line_four, "Sorry, your are incorrect. An arrow points to the correct option.");
            ui.set_text(Control::User_Score_line_five, "Select \"NEXT ITEM\" to go on to the next bad power supply");
            ui.show(Control::Screen_total_cover_for_next_selection);
            ui.show(Control::Score_page_text_cover_panel);
            ui.show(Control::Score_Next_Item_Button);
            Set_Color_of_text();
            Wrong_tries = 0;
            Points_available = Points_per_supply;
            ui.hide(Control::Replace_part_button);
            Check_the_correct_item_for_user();
            ui.disable(Control::RadioGroup1);
            ui.disable(Control::TabbedNotebook1);
            if (Current_problem == 10)
                Prepare_For_Grade_Form();
        }
    }
    ui.set_text(Control::User_Score_second_line, Total_score_text(Total_score));
}

void Trainer::Check_the_correct_item_for_user()
{
    // Rows of the answer list are 14 pixels apart, so the arrow's top is 254 plus 14 per item,
    // beside the item the fault code names.
    ui.move(Control::Right_Answer_arrow_pointer_picture, 425, 254 + 14 * Fault_code());
    ui.show(Control::Right_Answer_arrow_pointer_picture);
}

void Trainer::Set_Color_of_text()
{
    Set_score_colour(Colour::Red);
}

void Trainer::Prepare_For_Grade_Form()
{
    ui.set_text(Control::User_Score_third_line, " ");
    ui.set_text(Control::User_Score_line_five, "Your exercise is complete. Click the button below to proceed.");
    // This caption is the flag Next_power_supply checks to finish the exercise.
    ui.set_text(Control::Score_Next_Item_Button, "Score Printing");
}

void Trainer::RadioGroup1Click()
{
    const int index = ui.selected_item(Control::RadioGroup1);
    // Fullwave has no items past index 8 (D3 and D4) and halfwave none past index 7 (D2 to D4), so
    // such a choice is cleared.
    const bool beyond_board = (Supply_type == "fullwave" && index > 8) || (Supply_type == "halfwave" && index > 7);
    if (beyond_board)
        Select_radio_item(Control::RadioGroup1, -1);
}

void Trainer::Score_Next_Item_ButtonClick()
{
    Next_power_supply();
}

void Trainer::Next_power_supply()
{
    if (ui.text(Control::Score_Next_Item_Button) == "Score Printing") {
        ui.show_screen(Screen::Certificate);
        ui.bring_to_front(Screen::Certificate);
        return;
    }
    // Advancing first makes Assign_values_to_voltages and the counter text use the new problem.
    ++Current_problem;
    ui.show(Control::Replace_part_button);
    ui.hide(Control::Score_page_text_cover_panel);
    ui.hide(Control::Screen_total_cover_for_next_selection);
    ui.hide(Control::Right_Answer_arrow_pointer_picture);
    ui.enable(Control::RadioGroup1);
    Set_score_colour(Colour::Blue);
    Put_probe_on_main_ground();
    Update_reading_of_instrument();
    ui.set_text(Control::User_Score_top_line, Problem_counter_text(Current_problem));
    ui.set_text(Control::User_Score_third_line, "13 points are available for repair of the current power supply.");
    ui.set_text(Control::User_Score_line_four, "Test the circuit then select the part to replace.");
    ui.set_text(Control::User_Score_line_five, " ");
    Select_radio_item(Control::RadioGroup1, -1);
    Assign_values_to_voltages();
    ui.enable(Control::TabbedNotebook1);
    Points_available = Points_per_supply;
}

void Trainer::Quit_button_oneClick()
{
    // Any answer but Yes leaves the exercise running.
    if (ui.confirm("Confirm", "Are you sure?") != Answer::Yes)
        return;
    Exit_ohmmeter_restore_tabbedNotebook();
    Show_the_menu();
}

} // namespace velmora
