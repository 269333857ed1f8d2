// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/parameters.h"

#include "common/translate.h"

#include <cmath>

namespace velmora {

double Get_Ohmmeter_Random_Values(Random_source& random, std::int16_t Random_low, std::int16_t Random_high)
{
    // The range product is a 16-bit quantity; the bounds in use keep it at
    // 9700 or below, and anything wider wraps as a 16-bit value would.
    const auto range = static_cast<std::int16_t>((Random_high - Random_low) * 100);
    const int n = random.Random(range);
    const double whole_hundredths = n / 100.0 + Random_low;
    return random.Random_real() + whole_hundredths;
}

Circuit_parameters Draw_problem_parameters(Random_source& random)
{
    Circuit_parameters p;

    p.Line_voltage = (random.Random(180) + 1090) / 10.0;

    // The transformer is rated at 120 V in, so the secondary follows the line.
    p.Secondary_rating = random.Random(4) + 9;
    p.Secondary_voltage = p.Line_voltage * (p.Secondary_rating / 120.0);

    p.Ripple_voltage = (random.Random_real() + 1) * (p.Secondary_voltage * 1.414 * 0.02);

    p.Regulator_voltage = random.Random(4) + 5;

    for (int diode = 1; diode <= 4; ++diode)
        p.Diode_forward_ohms[diode] = 10 * Get_Ohmmeter_Random_Values(random, 13, 55);
    p.Primary_ohms = Get_Ohmmeter_Random_Values(random, 6, 16) / 2;
    p.Secondary_ohms = Get_Ohmmeter_Random_Values(random, 15, 37) / 150;
    p.Resistor_ohms = Get_Ohmmeter_Random_Values(random, 420, 517) * 10;

    return p;
}

Part_spec_texts Make_part_spec_texts(const Circuit_parameters& p)
{
    const std::string rating = std::to_string(p.Secondary_rating);
    const std::string centre_tapped = std::to_string(2 * p.Secondary_rating);
    const std::string regulator = std::to_string(std::lround(p.Regulator_voltage));

    Part_spec_texts texts;
    texts.Secondary_spec_text = With_arguments(Translate("Velmora", "Transformer Secondary = %1 V"), { rating });
    // The centre-tapped winding is sold by its end-to-end voltage.
    texts.Secondary_CT_spec_text
        = With_arguments(Translate("Velmora", "Transformer Secondary = %1 VCT"), { centre_tapped });
    texts.Diode_spec_text = Translate("Velmora", "Diodes = 50 V PIV @ 2 A, Silicon Type");
    texts.Capacitor_spec_text = Translate("Velmora", "Capacitor = 4700 MFD @ 25VDC");
    texts.Regulator_spec_text
        = With_arguments(Translate("Velmora", "Regulator = %1 Volts , Type LM780%1"), { regulator });
    return texts;
}

std::array<std::string, 5> Component_spec_lines(const Part_spec_texts& texts, const std::string& Supply_type)
{
    return {
        Translate("Velmora", "Transformer Primary = 120 VAC"),
        Supply_type == "fullwave" ? texts.Secondary_CT_spec_text : texts.Secondary_spec_text,
        texts.Diode_spec_text,
        texts.Capacitor_spec_text,
        texts.Regulator_spec_text,
    };
}

} // namespace velmora
