#pragma once

#include <QString>

#include <optional>

// The display-wall operation settings of a model's "ScrConfig.ini", section "Operation", as the
// operation dialog edits them: the wall type, the baud-rate index, the screen numbering order,
// the switch, the pause between commands and the two command lists, one command per line.
struct ScreenOperationSettings
{
    // The type whose command lists are edited and sent; other types keep theirs as they stand.
    static constexpr int kCustomType = 1;

    int type = 0;
    int baudIndex = 0;
    int screenIdOrder = 1;
    bool switchOn = false;
    // As typed.
    QString delay = QStringLiteral("100");
    // Lines separated by "\r\n" or "\n"; each line a command of hexadecimal byte pairs.
    QString openText;
    QString closeText;
};

namespace ScreenOperationFile {

// The section read with its defaults; the lines of each list joined, each followed by "\r\n".
ScreenOperationSettings Load(const QString& iniPath);

// The number (from 1) of the first line that is not whole hexadecimal byte pairs once its blanks
// are removed, or nothing when every line is (empty lines count as good: they are dropped).
std::optional<int> FirstBadLine(const QString& text);

// Replaces the section: the settings, then each list's lines that are not blank, as typed,
// under "OData%d" / "CData%d" from 1, with their number as both count and countdown; the file's
// folder is made when missing. False when the file could not be written (the file then stays as
// it was).
bool Save(const QString& iniPath, const ScreenOperationSettings& settings);

} // namespace ScreenOperationFile
