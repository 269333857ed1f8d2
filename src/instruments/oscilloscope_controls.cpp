/*
 * Handles the trainer's on-screen oscilloscope controls. The gain group and the four position
 * arrows each change a Trainer field and then redraw the scope reading. The AC/DC group stores its
 * choice, updates the instrument and records the voltmeter display for the probed point. Enabling
 * and disabling switch the gain group on or off and, only while Using_voltmeter is 0, hide or show
 * the storage-mode message.
 */
#include "exercise/trainer.h"

namespace velmora {

void Trainer::Scope_Vertical_Gain_RadiogroupClick()
{
    // Uses the same item-to-gain mapping as Oscilloscope::choose_gain. An item outside 0..3 leaves
    // Vertical_gain unchanged, but the scope is still redrawn.
    static constexpr double gains[] = {250.0, 50.0, 10.0, 1.0};
    const int index = ui.selected_item(Control::Scope_Vertical_Gain_Radiogroup);
    if (index >= 0 && index <= 3)
        Vertical_gain = gains[index];
    Update_Reading_On_The_Oscilloscope();
}

void Trainer::Scope_AC_DC_SelectionClick()
{
    // Item 0 is stored as 1 and item 1 as 2. The instrument is updated first, so the display text
    // recorded on the next line is read after that update.
    AC_DC_selection = static_cast<std::int16_t>(ui.selected_item(Control::Scope_AC_DC_Selection) + 1);
    Update_reading_of_instrument();
    Probes.record(Selected_test_point, AC_DC_selection, ui.text(Control::Voltmeter_Display));
}

void Trainer::scope_up_arrowClick()
{
    // Uses the same limits as Oscilloscope's knobs (-20..50 up and down, 0..40 left and right),
    // applied here to the Trainer's own position fields.
    if (Trace_vertical_position < 50)
        Trace_vertical_position += 1;
    Update_Reading_On_The_Oscilloscope();
}

void Trainer::scope_down_arrowClick()
{
    if (Trace_vertical_position > -20)
        Trace_vertical_position -= 1;
    Update_Reading_On_The_Oscilloscope();
}

void Trainer::scope_left_arrowClick()
{
    if (Trace_horizontal_position < 40)
        Trace_horizontal_position += 1;
    Update_Reading_On_The_Oscilloscope();
}

void Trainer::scope_right_arrowClick()
{
    if (Trace_horizontal_position > 0)
        Trace_horizontal_position -= 1;
    Update_Reading_On_The_Oscilloscope();
}

void Trainer::Disable_the_Oscilloscope()
{
    ui.disable(Control::Scope_Vertical_Gain_Radiogroup);
    // The storage-mode message is shown or hidden only while Using_voltmeter is 0; otherwise only
    // the gain group changes.
    if (Using_voltmeter == 0)
        ui.show(Control::Oscilloscope_Storage_Mode_Message);
}

void Trainer::Enable_the_Oscilloscope()
{
    ui.enable(Control::Scope_Vertical_Gain_Radiogroup);
    if (Using_voltmeter == 0)
        ui.hide(Control::Oscilloscope_Storage_Mode_Message);
}

} // namespace velmora
