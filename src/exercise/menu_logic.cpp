#include "exercise/menu_logic.h"

namespace velmora {

const std::array<Trainer::Exercise_button, 12>& Exercise_buttons()
{
    static const std::array<Trainer::Exercise_button, 12> buttons{{
        {"Halfwave_Trouble_with_Voltmeter", "Troubleshooting Half-wave Power Supply", "halfwave", 1, 0},
        {"Fullwave_Trouble_with_Voltmeter", "Troubleshooting Full-wave Power Supply", "fullwave", 1, 0},
        {"Bridge_Trouble_with_Voltmeter", "Troubleshooting Bridge Power Supply", "bridge", 1, 0},
        {"Halfwave_Trouble_with_Scope", "Troubleshooting Half-wave Power Supply", "halfwave", 0, 0},
        {"Fullwave_Trouble_with_Scope", "Troubleshooting Full-wave Power Supply", "fullwave", 0, 0},
        {"Bridge_Trouble_with_Scope", "Troubleshooting Bridge Power Supply", "bridge", 0, 0},
        {"Halfwave_Practice_with_Voltmeter", "Measurement Practice: Half-wave Power Supply", "halfwave", 1, 1},
        {"Fullwave_Practice_with_Voltmeter", "Measurement Practice: Full-wave Power Supply", "fullwave", 1, 1},
        {"Bridge_Practice_with_Voltmeter", "Measurement Practice: Bridge Power Supply", "bridge", 1, 1},
        {"Halfwave_Practice_with_Scope", "Measurement Practice: Half-wave Power Supply", "halfwave", 0, 1},
        {"Fullwave_Practice_with_Scope", "Measurement Practice: Full-wave Power Supply", "fullwave", 0, 1},
        {"Bridge_Practice_with_Scope", "Measurement Practice: Bridge Power Supply", "bridge", 0, 1},
    }};
    return buttons;
}

const Trainer::Exercise_button* Exercise_button_named(std::string_view name)
{
    for (const auto& b : Exercise_buttons())
        if (b.button == name)
            return &b;
    return nullptr;
}

void Trainer::Menu_FormCreate()
{
    ui.copy_picture(Control::main_pc_board, Control::Picture_at_bottom);
    ui.copy_picture(Control::bridge_overlay_picture, Control::Overlay_picture_of_bridge);
    ui.copy_picture(Control::full_wave_overlay_picture, Control::Full_wave_overlay);
    Practice_mode = 0;
}

void Trainer::Agree_ButtonClick()
{
    ui.hide_screen(Screen::Splash);
    Show_the_menu();
}

void Trainer::Show_the_menu()
{
    ui.show_screen(Screen::Menu);
    ui.bring_to_front(Screen::Menu);
}

void Trainer::Start_exercise(const Exercise_button& b)
{
    ui.hide_screen(Screen::Menu);
    ui.set_text(Control::Heading_main_label, std::string(b.heading));
    ui.set_text(Control::Heading_main_label_2, std::string(b.heading));
    Supply_type = std::string(b.supply);
    Practice_mode = b.practice;
    Using_voltmeter = b.voltmeter;
    Reset_All_Variables();
    ui.show_screen(Screen::Workbench);
    ui.bring_to_front(Screen::Workbench);
}

void Trainer::Show_info_panel(bool general_information)
{
    ui.show(Control::Panel_for_memo);
    if (general_information) {
        ui.show(Control::Memo1);
        ui.hide(Control::Memo2);
        ui.set_text(Control::Memo_heading_label, "General Program Information");
    } else {
        ui.hide(Control::Memo1);
        ui.show(Control::Memo2);
        ui.set_text(Control::Memo_heading_label, "Program Operating Instructions");
    }
}

void Trainer::BitBtn2Click()
{
    ui.hide(Control::Panel_for_memo);
    ui.hide(Control::Memo1);
    ui.hide(Control::Memo2);
    ui.set_text(Control::Memo_heading_label, "Program Operating Instructions");
}

void Trainer::Menu_Timer1Timer()
{
    ui.show(Control::Menu_picture_panel);
    if (ui.is_visible(Control::Overlay_picture_of_bridge)) {
        ui.hide(Control::Overlay_picture_of_bridge);
        ui.show(Control::Full_wave_overlay);
        if (random.Random(2) == 1) {
            ui.show(Control::Blue_spot);
            ui.hide(Control::red_spot_image);
        }
    } else {
        ui.show(Control::Overlay_picture_of_bridge);
        ui.hide(Control::Full_wave_overlay);
        if (random.Random(2) == 1) {
            ui.hide(Control::Blue_spot);
            ui.show(Control::red_spot_image);
        }
    }
}

} // namespace velmora
