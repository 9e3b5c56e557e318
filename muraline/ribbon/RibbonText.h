#pragma once

#include <QString>
#include <QStringList>

// How a ribbon element shows its text: the texts it is given carry the padding blanks and line
// breaks of their tables, which a drawn label does not repeat.
namespace RibbonText {

// The text on one line: line breaks and runs of blanks become one blank, the ends are trimmed.
QString OneLine(const QString& text);

// The one or two lines under the icon of a large button. A text with its own line break keeps it;
// otherwise a text of several words is broken at the blank that makes the longer line shortest.
QStringList LargeButtonLines(const QString& text);

} // namespace RibbonText
