// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise_names.h"

#include "exercise/menu_logic.h"

#include <QCoreApplication>

namespace velmora::ui {

QString Supply_name(const QString& supply_type)
{
    // Only these exact lowercase types are known. "Bridge" or any other spelling falls through and
    // comes back unchanged.
    if (supply_type == QLatin1String("bridge"))
        return QCoreApplication::translate("Velmora", "Bridge");
    if (supply_type == QLatin1String("fullwave"))
        return QCoreApplication::translate("Velmora", "Full-wave");
    if (supply_type == QLatin1String("halfwave"))
        return QCoreApplication::translate("Velmora", "Half-wave");
    return supply_type;
}

QString Exercise_name(const QString& supply_type, bool voltmeter)
{
    // Each pair of supply and instrument is one whole translated phrase, so a translation can
    // order the words as its language needs.
    if (supply_type == QLatin1String("bridge"))
        return voltmeter ? QCoreApplication::translate("Velmora", "Bridge, voltmeter")
                         : QCoreApplication::translate("Velmora", "Bridge, oscilloscope");
    if (supply_type == QLatin1String("fullwave"))
        return voltmeter ? QCoreApplication::translate("Velmora", "Full-wave, voltmeter")
                         : QCoreApplication::translate("Velmora", "Full-wave, oscilloscope");
    if (supply_type == QLatin1String("halfwave"))
        return voltmeter ? QCoreApplication::translate("Velmora", "Half-wave, voltmeter")
                         : QCoreApplication::translate("Velmora", "Half-wave, oscilloscope");
    return supply_type;
}

QString Exercise_name(const QString& exercise)
{
    // Null when no menu button has this name.
    const Exercise_button* button = Exercise_button_named(exercise.toStdString());
    // The copy leaves the caller's string untouched: an unknown "Some_exercise" comes back as
    // "Some exercise".
    if (!button)
        return QString(exercise).replace(u'_', u' ');
    // The button's supply is read with its explicit length, so it need not be null-terminated. Its
    // voltmeter flag picks the instrument.
    return Exercise_name(QString::fromLatin1(button->supply.data(), static_cast<qsizetype>(button->supply.size())),
        button->voltmeter);
}

} // namespace velmora::ui
