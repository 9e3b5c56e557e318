#pragma once

#include <QStringView>

// The decimal number at the start of a typed text, as the C library reads it: blanks skipped, an
// optional sign, then digits up to the first other character; 0 when no digit follows. A number
// beyond the int range gives the nearest end of the range.
int LeadingDecimal(QStringView text);
