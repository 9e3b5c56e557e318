#pragma once

#include "device/ModelCode.h"

#include <QString>

#include <optional>

// The number of screen groups the count dialog accepts before the screen-group dialog opens.
namespace GroupCount {

// The most groups: 8 on model codes 101 and 102; on 106 to 109 the output card count, at most 8
// (0 while the console counts no output cards, when no count can be accepted).
int Most(ModelCode modelCode, int outputCardCount);

// The count a text gives when it is a whole number from 1 to most; none otherwise.
std::optional<int> Accepted(const QString& text, int most);

} // namespace GroupCount
