#pragma once

#include <QString>

// The decimal number a text begins with, as the dialogs read their edits: blanks, a sign, then the
// digits up to the first other character; 0 for a text that does not begin with a number. A value
// past the 32-bit range stops at its bound.
int LeadingDecimal(const QString& text);
