/*
 * Holds one exercise's state and applies the rules to events that the screens forward through
 * Control_panel. Reset_All_Variables sets up a whole new exercise. It lays out the board, takes
 * the fault count, problem count and model from Supply_type, draws the fault sequence, and shows
 * either the voltmeter or the scope. It then computes the voltages, writes the score lines and
 * sets the practice or graded panels. Supply_type, Using_voltmeter and Practice_mode must be set
 * before it runs. Fault_code reads the drawn table at Current_problem. Select_radio_item passes
 * selections made in code through Radio_item_clicked, so the group handlers run as they would for
 * a click.
 */
#include "exercise/trainer.h"

#include "exercise/scoring_texts.h"
#include "instruments/test_points.h"

#include <array>

namespace velmora {

namespace {
// The voltmeter and the scope share one place on the bench: Reset_All_Variables shows one of these
// lists and hides the other.
constexpr std::array scope_controls{
    Control::scope_up_arrow,         Control::scope_down_arrow,         Control::scope_left_arrow,
    Control::scope_right_arrow,      Control::Scope_Vertical_Gain_Radiogroup, Control::Scope_Screen_Frame_one,
    Control::Scope_screen_frame_two, Control::Scope_Screen_Frame_Three, Control::Scope_screen_plot,
    Control::Scope_Position_label};
constexpr std::array voltmeter_controls{Control::Voltmeter_Panel_Decoration, Control::Voltmeter_oscilloscope_cover_panel,
                                        Control::Voltmeter_Display, Control::Voltmeter_logo, Control::Voltmeter_Caption};
// The five score lines, which Set_score_colour recolours together.
constexpr std::array score_lines{Control::User_Score_top_line, Control::User_Score_second_line,
                                 Control::User_Score_third_line, Control::User_Score_line_four,
                                 Control::User_Score_line_five};
} // namespace

Trainer::Trainer(Control_panel& ui_, Scope_screen& scope_, Random_source& random_)
    : ui(ui_), scope(scope_), random(random_)
{
}

int Trainer::Fault_code() const
{
    // Fault_table is indexed 1..10 and slot 0 is unused. Any problem number outside that range,
    // such as the 0 held before the first reset, gives fault code 0.
    if (Current_problem < 1 || Current_problem > 10)
        return 0;
    return Fault_table[static_cast<std::size_t>(Current_problem)];
}

void Trainer::FormCreate()
{
    Reset_All_Variables();
}

void Trainer::Set_score_colour(Colour colour)
{
    for (Control line : score_lines)
        ui.set_font_colour(line, colour);
}

// A Supply_type other than the three known ones shows no schematic and leaves Fault_kinds,
// Problems_drawn and Supply_model as they were.
void Trainer::Reset_All_Variables()
{
    ui.set_screen_enabled(Screen::Workbench, true);

    Points_per_supply = 13;
    ui.set_text(Control::Score_Next_Item_Button, "Next Power Supply");

    // Back to the whole bridge board; the problem set-up hides what the
    // other boards lack.
    ui.hide(Control::bridge_overlay_picture);
    ui.hide(Control::half_wave_overlay_picture);
    ui.hide(Control::full_wave_overlay_picture);
    for (Control c : {Control::body_diode_1, Control::body_of_diode_3, Control::bottom_of_diode_1,
                      Control::bottom_of_diode_3, Control::top_of_diode_1, Control::top_of_diode_3,
                      Control::body_of_diode_4, Control::bottom_of_diode4, Control::top_of_diode_4})
        ui.show(c);
    // The hints go back to the bridge board's names for D2 and D4.
    ui.set_hint(Control::body_of_diode_2, "Double click to ohmmeter test D2.");
    ui.set_hint(Control::body_of_diode_4, "Double click to ohmmeter test D4.");

    // Timer1 stays disabled from here until the end of the reset.
    ui.disable(Control::Timer1);

    ui.hide(Control::Score_page_text_cover_panel);
    ui.hide(Control::Screen_total_cover_for_next_selection);
    ui.hide(Control::Oscilloscope_Storage_Mode_Message);

    AC_DC_selection = 1;
    // Gain item 3 and coupling item 0 go through Select_radio_item, so their handlers run only
    // when the screen's current selection differs.
    Select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 3);
    Trace_vertical_position = 20.0;
    Select_radio_item(Control::Scope_AC_DC_Selection, 0);

    ui.move(Control::red_probe_tip_icon, Probe_start.left, Probe_start.top);
    Last_charged_probe_left = static_cast<std::int16_t>(Probe_start.left);
    Last_charged_probe_top = static_cast<std::int16_t>(Probe_start.top);
    DrawProbeToSelected();
    Selected_test_point = Main_ground_point;

    // This voltmeter update runs before this exercise's faults and voltages are set; the
    // instrument is read again at the end from the final voltages.
    Update_Reading_On_The_Voltmeter();

    Trace_horizontal_position = 10.0;

    make_ohmmeter_parts_invisible();
    ui.set_text(Control::ohmmeter_display, "OFF");

    // Problem 1 is set first, so Fault_code() gives the first drawn fault once the table is drawn
    // below.
    Current_problem = 1;

    ui.hide(Control::Bridge_type_schematic_2);
    ui.hide(Control::Full_wave_schematic_Diagram);
    ui.hide(Control::half_wave_schematic);
    if (Supply_type == "bridge") {
        Fault_kinds = 11;
        Problems_drawn = 10;
        Supply_model = 1;
        ui.show(Control::Bridge_type_schematic_2);
    } else if (Supply_type == "fullwave") {
        Fault_kinds = 9;
        Problems_drawn = 9;
        Supply_model = 2;
        ui.show(Control::Full_wave_schematic_Diagram);
    } else if (Supply_type == "halfwave") {
        Fault_kinds = 8;
        Problems_drawn = 8;
        Supply_model = 3;
        ui.show(Control::half_wave_schematic);
    }

    // Uses the Fault_kinds and Problems_drawn that the branch above just set.
    Draw_fault_sequence();

    if (Using_voltmeter == 1) {
        for (Control c : scope_controls)
            ui.hide(c);
        for (Control c : voltmeter_controls)
            ui.show(c);
        // The coupling selector sits at the voltmeter's panel position here, and at the scope's
        // position in the other branch.
        ui.move(Control::Scope_AC_DC_Selection, 416, 144);
        ui.hide(Control::Oscilloscope_Horz_memo);
        ui.hide(Control::Oscilloscope_logo);
        ui.disable(Control::Oscilloscope_Storage_Mode_Message);
    } else {
        for (Control c : voltmeter_controls)
            ui.hide(c);
        for (Control c : scope_controls)
            ui.show(c);
        ui.move(Control::Scope_AC_DC_Selection, 473, 192);
        ui.show(Control::Oscilloscope_Horz_memo);
        ui.show(Control::Oscilloscope_logo);
    }

    Assign_values_to_voltages();

    ui.set_text(Control::User_Score_top_line, Problem_counter_text(1));
    ui.set_text(Control::User_Score_second_line, Total_score_text(0));
    // The 13 in this text matches Points_per_supply as set above; the two must change together.
    ui.set_text(Control::User_Score_third_line, "13 points are available for repair of the current power supply.");
    ui.set_text(Control::User_Score_line_four, "Test the circuit then select the part to replace.");
    // Thirty-eight spaces blank out the fifth line.
    ui.set_text(Control::User_Score_line_five, std::string(38, ' '));
    ui.hide(Control::Right_Answer_arrow_pointer_picture);
    // A graded supply of an earlier exercise may have left the notebook
    // locked and the score lines red; a new exercise starts clean.
    ui.enable(Control::TabbedNotebook1);
    Set_score_colour(Colour::Blue);

    Points_available = Points_per_supply;
    ui.turn_notebook_to("Part Specifications");

    if (Practice_mode == 1) {
        // Practice mode makes the first problem fault-free and takes away answering and scoring.
        Fault_table[1] = No_fault;
        ui.disable(Control::RadioGroup1);
        ui.hide(Control::Replace_part_button);
        ui.show(Control::Grade_Information_Cover_Panel);
        ui.hide(Control::Score_Next_Item_Button);
        ui.show(Control::No_scoring_memo_for_practice);
    } else {
        ui.enable(Control::RadioGroup1);
        ui.show(Control::Replace_part_button);
        ui.hide(Control::Grade_Information_Cover_Panel);
        ui.hide(Control::Score_Next_Item_Button);
        ui.hide(Control::No_scoring_memo_for_practice);
    }

    // The voltages are assigned a second time because practice mode may have just changed
    // Fault_table[1], and the circuit of problem 1 must follow the table.
    Assign_values_to_voltages();

    // Using_voltmeter decides which instrument is read from the final voltages.
    Update_reading_of_instrument();

    // Tries, score and elapsed time restart from zero. Clearing RadioGroup1 last, through
    // Select_radio_item, runs RadioGroup1Click only if an answer was selected.
    Wrong_tries = 0;
    Total_score = 0;
    ui.enable(Control::Timer1);
    Seconds_on_task = 0;
    Select_radio_item(Control::RadioGroup1, -1);
}

void Trainer::Draw_fault_sequence()
{
    // The qualified name calls the free function that draws the table from Random_source, not this
    // member, which would otherwise call itself.
    Fault_table = velmora::Draw_fault_sequence(random, Supply_type, Fault_kinds, Problems_drawn);
}

void Trainer::Timer_for_on_taskTimer()
{
    ++Seconds_on_task;
}

void Trainer::Quit_The_Program()
{
    ui.close_program();
}

void Trainer::Update_reading_of_instrument()
{
    // A Using_voltmeter value of 1 picks the voltmeter; any other value picks the oscilloscope.
    if (Using_voltmeter == 1)
        Update_Reading_On_The_Voltmeter();
    else
        Update_Reading_On_The_Oscilloscope();
}

void Trainer::Select_radio_item(Control group, int index)
{
    if (ui.selected_item(group) == index)
        return;
    ui.select_item(group, index);
    Radio_item_clicked(group);
}

void Trainer::Radio_item_clicked(Control group)
{
    // Only these three groups have handlers; a click on any other control is ignored.
    switch (group) {
    case Control::RadioGroup1:
        RadioGroup1Click();
        break;
    case Control::Scope_Vertical_Gain_Radiogroup:
        Scope_Vertical_Gain_RadiogroupClick();
        break;
    case Control::Scope_AC_DC_Selection:
        Scope_AC_DC_SelectionClick();
        break;
    default:
        break;
    }
}

} // namespace velmora
