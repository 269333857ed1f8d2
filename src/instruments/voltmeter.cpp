// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/voltmeter.h"

namespace velmora {

std::optional<std::string> Voltmeter::read(const Signal_table& table, int point, Random_source& random)
{
    // A point out of range, or a row_ outside DC_row..AC_row, gives no reading.
    if (point < 1 || point > Test_point_count || row_ < DC_row || row_ > AC_row)
        return std::nullopt;
    // Random(99) thousandths of a volt are added to the entry; only DC readings may have that sign
    // flipped.
    double error = random.Random(99) / 1000.0;
    if (row_ == DC_row && random.Random_real() > 0.5)
        error = -error;
    return reading_.take(table.at(row_, point) + error);
}

} // namespace velmora
