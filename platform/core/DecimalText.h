#pragma once

#include <QStringView>

// Reading a decimal number at the start of a text as the C library does: blanks, an optional
// sign, then the longest run of the digits 0 to 9; what follows is ignored ("12abc" is 12, "abc"
// and "" are 0). A value beyond the range of int is held at its nearest end.
namespace DecimalText {

int Leading(QStringView text);

} // namespace DecimalText
