/*
 * Fills the marks in one left-to-right pass, so inserted values are not scanned again: "%d-%d"
 * with the single value "7" gives "7-%d".
 */
#include "screens/rules/CellFormat.h"

QString FillCellFormat(const QString& format, std::span<const QString> values)
{
    QString text;
    std::size_t used = 0;
    for (qsizetype at = 0; at < format.size(); ++at) {
        if (format[at] == QLatin1Char('%') && at + 1 < format.size() &&
            format[at + 1] == QLatin1Char('d') && used < values.size()) {
            text += values[used++];
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}
