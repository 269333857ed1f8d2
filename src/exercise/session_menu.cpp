// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"
#include "exercise/session.h"

namespace velmora {

void Session::set_up_menu()
{
    // Copies the board pictures into the menu's own picture controls.
    ui_.copy_picture(Control::main_pc_board, Control::Picture_at_bottom);
    ui_.copy_picture(Control::bridge_overlay_picture, Control::Overlay_picture_of_bridge);
    ui_.copy_picture(Control::full_wave_overlay_picture, Control::Full_wave_overlay);
    // The menu starts with no practice exercise running.
    practising_ = false;
}

void Session::continue_from_splash()
{
    show_menu();
}

void Session::show_menu()
{
    show_page(Page::Menu);
}

void Session::show_my_results()
{
    close_information();
    show_page(Page::My_results);
}

void Session::show_page(Page p)
{
    // Set before speak_displays, which speaks only on the workbench page.
    page_ = p;
    ui_.show_page(p);
    speak_displays();
}

bool Session::may_close_program()
{
    // Only a running exercise has something to lose; it asks as "Quit
    // exercise" does.
    if (page_ != Page::Workbench)
        return true;
    // The same question as "Quit exercise"; anything but Yes keeps the program open.
    return ui_.confirm(Translate("Velmora", "Confirm"), Translate("Velmora", "Are you sure?")) == Answer::Yes;
}

void Session::close_program_on_request()
{
    if (may_close_program())
        ui_.close_program();
}

void Session::start_exercise(const Exercise_button& exercise)
{
    // Both heading labels get the same translated text.
    ui_.set_text(Control::Heading_main_label, Translate("Velmora", exercise.heading.data()));
    ui_.set_text(Control::Heading_main_label_2, Translate("Velmora", exercise.heading.data()));
    supply_.set_type(std::string(exercise.supply));
    // Only a value of 1 means yes; any other value counts as no.
    practising_ = exercise.practice == 1;
    using_voltmeter_ = exercise.voltmeter == 1;
    // The session is reset before the attempt is reported, and the workbench is shown last.
    reset_for_exercise(true);
    begin_attempt(exercise);
    show_page(Page::Workbench);
}

void Session::show_information(bool general_information)
{
    ui_.show(Control::information_panel);
    if (general_information) {
        ui_.show(Control::general_information_memo);
        ui_.hide(Control::operating_instructions_memo);
        ui_.set_text(Control::information_heading, Translate("Velmora", "General Program Information"));
    } else {
        ui_.hide(Control::general_information_memo);
        ui_.show(Control::operating_instructions_memo);
        ui_.set_text(Control::information_heading, Translate("Velmora", "Program Operating Instructions"));
    }
}

void Session::close_information()
{
    ui_.hide(Control::information_panel);
    ui_.hide(Control::general_information_memo);
    ui_.hide(Control::operating_instructions_memo);
    // The heading returns to the operating-instructions text whichever memo was open.
    ui_.set_text(Control::information_heading, Translate("Velmora", "Program Operating Instructions"));
}

// The menu's board picture changes between the bridge and the full-wave
// board, and now and then its spot changes colour.
void Session::animate_menu_picture()
{
    ui_.show(Control::Menu_picture_panel);
    // Each call flips between the two boards.
    menu_shows_bridge_ = !menu_shows_bridge_;
    if (!menu_shows_bridge_) {
        ui_.hide(Control::Overlay_picture_of_bridge);
        ui_.show(Control::Full_wave_overlay);
        // Only when Random(2) gives 1 does the spot change: blue on full-wave frames, red on
        // bridge frames; otherwise it keeps its colour.
        if (random_.Random(2) == 1) {
            ui_.show(Control::Blue_spot);
            ui_.hide(Control::red_spot_image);
        }
    } else {
        ui_.show(Control::Overlay_picture_of_bridge);
        ui_.hide(Control::Full_wave_overlay);
        if (random_.Random(2) == 1) {
            ui_.hide(Control::Blue_spot);
            ui_.show(Control::red_spot_image);
        }
    }
}

} // namespace velmora
