#include "exercise/trainer.h"
#include "instruments/number_format.h"

namespace velmora {

void Trainer::Update_Reading_On_The_Voltmeter()
{
    if (Selected_test_point < 1 || Selected_test_point > Test_point_count || AC_DC_selection < DC_row ||
        AC_DC_selection > AC_row)
        return;
    double error = random.Random(99) / 1000.0;
    if (AC_DC_selection == DC_row && random.Random_real() > 0.5)
        error = -error;
    // The error is shown, never stored: stored errors would add up and let a
    // point walk away from its true value over repeated readings.
    const double reading = Table.at(AC_DC_selection, Selected_test_point) + error;
    Voltmeter_reading_text = General_format(reading, Reading_precision, Decimal_separator);
    ui.set_text(Control::Voltmeter_Display, Voltmeter_reading_text);
    Deduct_one_point_for_measurement();
}

void Trainer::Timer1Timer()
{
    const double d1 = random.Random_real() / 100.0;
    const double voltmeter = Parse_general(Voltmeter_reading_text, Decimal_separator) + d1;
    if (ui.text(Control::Voltmeter_Display) != "OFF")
        ui.set_text(Control::Voltmeter_Display, General_format(voltmeter, Drift_precision, Decimal_separator));
    const double d2 = random.Random_real() / 100.0;
    if (ui.text(Control::ohmmeter_display) != "OFF") {
        const double ohms = Parse_general(Ohmmeter_reading_text, Decimal_separator) + d2;
        ui.set_text(Control::ohmmeter_display, General_format(ohms, Drift_precision, Decimal_separator));
    }
}

} // namespace velmora
