#pragma once
#include "circuit/fault_models.h"
#include "circuit/parameters.h"
#include "circuit/signal_table.h"
#include "exercise/controls.h"
#include "exercise/fault_sequence.h"
#include "exercise/probe_log.h"
#include "exercise/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// What the certificate's print job came to.
enum class Print_outcome { Printed, Saved_as_file, Failed };

// The whole exercise: its state, the circuit of the current supply, the
// instrument settings, and every operation the screens forward their events
// to. The screens only draw and forward; all rules live here.
class Trainer {
public:
    Trainer(Control_panel& ui, Scope_screen& scope, Random_source& random);

    // ---- exercise kind and state ------------------------------------------------
    std::string Supply_type;          // "halfwave", "fullwave", "bridge"; empty before the first exercise
    std::int16_t Supply_model = 0;    // 1 bridge, 2 full-wave, 3 half-wave
    std::uint8_t Using_voltmeter = 1;
    std::uint8_t Practice_mode = 0;
    std::int16_t Current_problem = 0;
    std::array<std::int16_t, 11> Fault_table{}; // indexed 1..10
    std::int16_t Fault_kinds = 0;
    std::int16_t Problems_drawn = 0;
    std::int16_t Points_per_supply = 15;
    std::int16_t Points_available = 15;
    std::int16_t Total_score = 0;
    std::int16_t Wrong_tries = 0;
    std::uint32_t Seconds_on_task = 0; // 32 bits, so a long session still shows its true time
    std::int16_t Selected_test_point = 0;
    std::int16_t AC_DC_selection = 0;
    std::uint8_t Ohmmeter_in_use = 0;
    std::int16_t Last_charged_probe_left = 0;
    std::int16_t Last_charged_probe_top = 0;
    double Trace_vertical_position = 0.0;
    double Trace_horizontal_position = 0.0;
    double Vertical_gain = 0.0;

    // ---- circuit of the current supply ----------------------------------------------
    Circuit_parameters Parameters;
    Part_spec_texts Spec_texts;
    Signal_table Table;
    Probe_log Probes; // what the student probed on this supply, for the lesson after grading

    // ---- meters -------------------------------------------------------------------------
    std::string Voltmeter_reading_text;
    std::string Ohmmeter_reading_text;
    std::string Voltmeter_text_before_ohmmeter;
    std::int16_t Part_under_test = 0;
    static constexpr double Ohmmeter_open_reading = 99999.0;
    char Decimal_separator = '.';

    int Fault_code() const;

    // ---- exercise state and reset -----------------------------------------------------
    void FormCreate();
    void Reset_All_Variables();
    void Draw_fault_sequence();
    void Timer_for_on_taskTimer();
    void Quit_The_Program();

    // ---- menu and splash ------------------------------------------------------------
    struct Exercise_button {
        std::string_view button;
        std::string_view heading;
        std::string_view supply;
        std::uint8_t voltmeter;
        std::uint8_t practice;
    };
    void Menu_FormCreate();
    void Agree_ButtonClick();
    void Start_exercise(const Exercise_button& b);
    void Show_info_panel(bool general_information);
    void BitBtn2Click();
    void Menu_Timer1Timer();
    void Show_the_menu();

    // ---- problem set-up (circuit) ----------------------------------------------------
    void Assign_values_to_voltages();
    void Set_Up_Diodes_for_new_problem();

    // ---- grading and scoring -----------------------------------------------------------
    void Deduct_one_point_for_measurement();
    void Replace_part_buttonClick();
    void Grade_selection();
    void Check_the_correct_item_for_user();
    void Set_Color_of_text();
    void Prepare_For_Grade_Form();
    void RadioGroup1Click();
    void Score_Next_Item_ButtonClick();
    void Next_power_supply();
    void Quit_button_oneClick();

    // ---- test points and probe -----------------------------------------------------------
    void Test_pointClick(int number);
    void DrawProbeToSelected();
    void Put_probe_on_main_ground();

    // ---- voltmeter and drift ---------------------------------------------------------------
    void Update_Reading_On_The_Voltmeter();
    void Timer1Timer();

    // ---- oscilloscope --------------------------------------------------------------------
    void Scope_Vertical_Gain_RadiogroupClick();
    void Scope_AC_DC_SelectionClick();
    void scope_up_arrowClick();
    void scope_down_arrowClick();
    void scope_left_arrowClick();
    void scope_right_arrowClick();
    void Disable_the_Oscilloscope();
    void Enable_the_Oscilloscope();
    void Update_Reading_On_The_Oscilloscope();

    // ---- ohmmeter ------------------------------------------------------------------------------
    void Part_DblClick(Control part);
    void ohmmeter_on_buttonClick();
    void ohmmeter_change_sign_buttonClick();
    void ohmmeter_off_buttonClick();
    void ohmmeter_cancel_buttonClick();
    void Diode_Checking_With_Ohmmeter();
    void Put_value_on_ohmmeter_display(double base);
    void make_ohmmeter_parts_invisible();
    void Exit_ohmmeter_restore_tabbedNotebook();

    // ---- certificate ----------------------------------------------------------------------------
    // The clock's texts, in the system's short date and long time formats.
    void Certificate_FormCreate();
    void Certificate_FormShow(const std::string& date_text, const std::string& time_text);
    // Returns true when the certificate asked for a print job (the name was
    // given); the caller prints and reports back through Certificate_printed.
    bool OK_to_print_certificateClick();
    void Certificate_printed(Print_outcome outcome);
    void Quit_without_printingClick();

    // Programmatic selection of a radio item: runs the group's handler when
    // the selection changes, as a user's click would.
    void Select_radio_item(Control group, int index);
    // A user's click on a radio item (the screen has already selected it).
    void Radio_item_clicked(Control group);

    Control_panel& ui;
    Scope_screen& scope;
    Random_source& random;

private:
    void Show_ohmmeter_with(Control board_picture, Control second_board_picture, Control ohmmeter_picture, int part);
    void Update_reading_of_instrument();
    void Set_score_colour(Colour colour);
    std::string Certificate_name_typed;
};

} // namespace velmora
