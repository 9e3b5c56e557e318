#pragma once

#include "device/ModelCode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The save page's list: where the finished wall goes. Position 0 saves as a device user mode
// (command 33065), positions 1 to 12 into scene files 1 to 12 (33066 to 33077).
namespace SaveTargets {

inline constexpr int kFirstSaveCommand = 33065;
inline constexpr int kLastSaveCommand = 33077;
inline constexpr int kMaxEntries = kLastSaveCommand - kFirstSaveCommand + 1;

// The entries from the language file: `groups` groups (its number list 1), the text of group 1
// as the first entry, and each later group's text numbered 1 to 12 (1 to 6 for model 10).
// Entries past the save commands' range are cut, with a log line, so that no position names an
// unrelated command.
QStringList Entries(int groups, const std::function<QString(int group)>& groupText,
                    ModelCode model);

// The save command of a list position; nothing outside the range.
std::optional<int> CommandFor(int position);

} // namespace SaveTargets
