// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"
#include "exercise/certificate_texts.h"
#include "exercise/session.h"

namespace velmora {

void Session::set_up_certificate()
{
    ui_.show(Control::Memo_Please_type_your_name);
    ui_.show(Control::OK_to_print_certificate);
}

void Session::show_certificate(const std::string& date_text, const std::string& time_text)
{
    end_attempt(Attempt_ending::Completed);

    ui_.set_text(Control::User_name_edit_box, "");
    ui_.set_framed(Control::User_name_edit_box, true);
    ui_.show(Control::Memo_Please_type_your_name);
    ui_.show(Control::Quit_without_printing);
    ui_.set_focus(Control::User_name_edit_box);
    ui_.show(Control::OK_to_print_certificate);

    if (const auto line = Exercise_line(supply_.type(), using_voltmeter_))
        ui_.set_text(Control::Label_Instrument_and_PS_Type, *line);
    ui_.set_text(Control::Label_Score_for_exercise, Score_line(scorecard_.total()));
    ui_.set_text(Control::Label_Time_of_day_completed, Completed_at_line(time_text));
    ui_.set_text(Control::Label_Date, Completed_on_line(date_text));
    ui_.set_text(Control::Label_time_on_task, Time_on_task_line(time_on_task_.seconds()));
    // A teacher checks a printed certificate against the record by this code.
    ui_.set_text(Control::Label_record_code, Record_code_line(Record_code_of(report_.attempt_id())));
}

bool Session::print_certificate()
{
    const std::string name = ui_.typed_text(Control::User_name_edit_box);
    if (name.empty()) {
        // The prompt changes colour with every try (black, then blue, red,
        // blue, across certificates too); a screen reader hears it in words.
        name_prompt_colour_ = name_prompt_colour_ == Colour::Blue ? Colour::Red : Colour::Blue;
        ui_.set_font_colour(Control::Memo_Please_type_your_name, name_prompt_colour_);
        ui_.announce(Translate("Velmora", "Please type your name in the area above. Then click OK."));
        ui_.set_focus(Control::User_name_edit_box);
        return false;
    }
    certificate_name_typed_ = name;
    ui_.set_text(Control::User_name_edit_box, Awarded_to_prefix() + name);
    ui_.set_framed(Control::User_name_edit_box, false);
    ui_.hide(Control::Memo_Please_type_your_name);
    ui_.hide(Control::Quit_without_printing);
    ui_.hide(Control::OK_to_print_certificate);
    return true;
}

void Session::certificate_printed(Print_outcome outcome)
{
    if (outcome == Print_outcome::Failed) {
        // Nothing reached paper or disk: give the certificate back as it was,
        // buttons and all, so the student can try again or leave.
        ui_.set_text(Control::User_name_edit_box, certificate_name_typed_);
        ui_.set_framed(Control::User_name_edit_box, true);
        ui_.show(Control::Memo_Please_type_your_name);
        ui_.show(Control::Quit_without_printing);
        ui_.show(Control::OK_to_print_certificate);
        return;
    }
    report_student_name();
    show_menu();
}

void Session::quit_without_printing()
{
    show_menu();
}

} // namespace velmora
