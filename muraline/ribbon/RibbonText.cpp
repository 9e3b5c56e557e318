/*
 * Turns padded texts into the lines a label draws. A line break inside the text decides the split;
 * only a text without one is split by length.
 */
#include "ribbon/RibbonText.h"

namespace RibbonText {

QString OneLine(const QString& text)
{
    return text.simplified();
}

QStringList LargeButtonLines(const QString& text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (normalised.contains(QLatin1Char('\n'))) {
        QStringList lines;
        for (const QString& line : normalised.split(QLatin1Char('\n'))) {
            const QString simplified = line.simplified();
            if (!simplified.isEmpty()) {
                lines << simplified;
            }
        }
        // Lines after the first are joined, so "A", "B" and "C" become "A" and "B C".
        if (lines.size() > 2) {
            const QString first = lines.takeFirst();
            return {first, lines.join(QLatin1Char(' '))};
        }
        return lines;
    }

    const QString line = OneLine(text);
    qsizetype best = -1;
    qsizetype bestLonger = line.size();
    for (qsizetype i = line.indexOf(QLatin1Char(' ')); i >= 0;
         i = line.indexOf(QLatin1Char(' '), i + 1)) {
        // "Save scene as" has 13 characters: the blank at 4 leaves a longer line of 8, the one at
        // 10 a line of 10, so it splits after "Save". On a tie the earlier blank stays.
        const qsizetype longer = std::max(i, line.size() - i - 1);
        if (longer < bestLonger) {
            bestLonger = longer;
            best = i;
        }
    }
    if (best < 0) {
        return line.isEmpty() ? QStringList() : QStringList{line};
    }
    return {line.left(best), line.mid(best + 1)};
}

} // namespace RibbonText
