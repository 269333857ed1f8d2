// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/number_lists.h"

#include <QStringList>

namespace velmora::record {

namespace {
// Takes any range of ints, std::vector or QList; {4,7} gives "4,7" and an empty list gives an
// empty string.
template <class Numbers> QString Joined(const Numbers& numbers)
{
    QStringList parts;
    for (const int n : numbers)
        parts << QString::number(n);
    return parts.join(u',');
}
} // namespace

QString Number_list_text(const std::vector<int>& numbers)
{
    return u'[' + Joined(numbers) + u']';
}

QList<int> Number_list(const QString& text)
{
    QList<int> numbers;
    // Drops every bracket instead of parsing JSON: "[]" gives no numbers, and a part toInt cannot
    // read becomes 0.
    const QString inner = text.trimmed().remove(u'[').remove(u']');
    for (const QString& part : inner.split(u',', Qt::SkipEmptyParts))
        numbers << part.trimmed().toInt();
    return numbers;
}

QString Array_literal(const QList<int>& numbers)
{
    return u'{' + Joined(numbers) + u'}';
}

} // namespace velmora::record
