#include "exercise/certificate_texts.h"
#include "exercise/trainer.h"

namespace velmora {

void Trainer::Certificate_FormCreate()
{
    ui.show(Control::Memo_Please_type_your_name);
    ui.show(Control::OK_to_print_certificate);
}

void Trainer::Certificate_FormShow(const std::string& date_text, const std::string& time_text)
{
    ui.set_screen_enabled(Screen::Workbench, false);

    ui.set_text(Control::User_name_edit_box, "");
    ui.set_framed(Control::User_name_edit_box, true);
    ui.show(Control::Memo_Please_type_your_name);
    ui.show(Control::Quit_without_printing);
    ui.set_focus(Control::User_name_edit_box);
    ui.show(Control::OK_to_print_certificate);

    if (const auto line = Exercise_line(Supply_type, Using_voltmeter == 1))
        ui.set_text(Control::Label_Instrument_and_PS_Type, *line);
    ui.set_text(Control::Label_Score_for_exercise, Score_line(Total_score));
    ui.set_text(Control::Label_Time_of_day_completed, Completed_at_line(time_text));
    ui.set_text(Control::Label_Date, Completed_on_line(date_text));
    ui.set_text(Control::Label_time_on_task, Time_on_task_line(Seconds_on_task));
}

bool Trainer::OK_to_print_certificateClick()
{
    const std::string name = ui.text(Control::User_name_edit_box);
    if (name.empty()) {
        const Colour now = ui.font_colour(Control::Memo_Please_type_your_name);
        ui.set_font_colour(Control::Memo_Please_type_your_name, now == Colour::Blue ? Colour::Red : Colour::Blue);
        return false;
    }
    Certificate_name_typed = name;
    ui.set_text(Control::User_name_edit_box, Awarded_to_prefix + name);
    ui.set_framed(Control::User_name_edit_box, false);
    ui.hide(Control::Memo_Please_type_your_name);
    ui.hide(Control::Quit_without_printing);
    ui.hide(Control::OK_to_print_certificate);
    return true;
}

void Trainer::Certificate_printed(Print_outcome outcome)
{
    if (outcome == Print_outcome::Failed) {
        // Nothing reached paper or disk: give the certificate back as it was,
        // buttons and all, so the student can try again or leave.
        ui.set_text(Control::User_name_edit_box, Certificate_name_typed);
        ui.set_framed(Control::User_name_edit_box, true);
        ui.show(Control::Memo_Please_type_your_name);
        ui.show(Control::Quit_without_printing);
        ui.show(Control::OK_to_print_certificate);
        return;
    }
    ui.hide_screen(Screen::Certificate);
    Show_the_menu();
}

void Trainer::Quit_without_printingClick()
{
    ui.hide_screen(Screen::Certificate);
    Show_the_menu();
}

} // namespace velmora
