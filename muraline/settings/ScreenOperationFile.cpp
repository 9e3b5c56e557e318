/*
 * Reads and writes the "Operation" section of a model's ini file and checks command lists as the
 * dialog holds them. Load and Save take the key names of the open and the close list from
 * ScreenPowerKeysOf, so both lists share one reading and one writing routine. In the file a list
 * is a count with numbered lines; in memory it is one text. Save does not check the lines, so a
 * caller that wants only well-formed commands stored asks FirstBadLine first.
 */
#include "settings/ScreenOperationFile.h"

#include "ProfileIni.h"
#include "link/frames/ScreenPowerSequence.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace ScreenOperationFile {
namespace {

const QString kSection = QStringLiteral("Operation");

QStringList Lines(const QString& text)
{
    // The two-character break stands first in the pattern: with "\r" tried before it, "A\r\nB"
    // would give an empty line between A and B and shift the numbers FirstBadLine returns.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

bool IsBlank(const QString& line)
{
    // Only spaces are removed, so SaveList stores a line that holds just a tab.
    return QString(line).remove(QLatin1Char(' ')).isEmpty();
}

QString LoadList(const ProfileIni::SectionValues& values, const ScreenPowerKeys& keys)
{
    QString text;
    const int count = values.GetInt(QLatin1String(keys.count), 0);
    for (int n = 1; n <= count; ++n) {
        const QString line = values.GetString(QString::fromLatin1(keys.line).arg(n), QString(),
                                              ProfileIni::kMaxPathBuffer);
        if (!line.isEmpty()) {
            text += line + QStringLiteral("\r\n");
        }
    }
    return text;
}

bool SaveList(const QString& iniPath, const QString& text, const ScreenPowerKeys& keys)
{
    bool written = true;
    int lines = 0;
    for (const QString& line : Lines(text)) {
        // Only kept lines take a number: "01", a blank line and "02" are stored as 1 and 2 with a
        // count of 2. The empty piece after the last line break of a loaded text drops out here
        // too.
        if (IsBlank(line)) {
            continue;
        }
        ++lines;
        written &= ProfileIni::WriteString(iniPath, kSection,
                                           QString::fromLatin1(keys.line).arg(lines), line);
    }
    written &= ProfileIni::WriteInt(iniPath, kSection, QLatin1String(keys.count), lines);
    written &= ProfileIni::WriteInt(iniPath, kSection, QLatin1String(keys.countdown), lines);
    return written;
}

} // namespace

ScreenOperationSettings Load(const QString& iniPath)
{
    const ProfileIni::SectionValues values = ProfileIni::ReadSection(iniPath, kSection);
    ScreenOperationSettings settings;
    settings.type = values.GetInt(QStringLiteral("Type"), 0);
    settings.baudIndex = values.GetInt(QStringLiteral("BaudRate"), 0);
    settings.screenIdOrder = values.GetInt(QStringLiteral("ScreenID"), 1);
    settings.switchOn = values.GetInt(QStringLiteral("Switch"), 0) != 0;
    settings.delay = values.GetString(QStringLiteral("Delay"), QStringLiteral("100"),
                                      ProfileIni::kMaxPathBuffer);
    settings.openText = LoadList(values, ScreenPowerKeysOf(ScreenPowerAction::Open));
    settings.closeText = LoadList(values, ScreenPowerKeysOf(ScreenPowerAction::Close));
    return settings;
}

std::optional<int> FirstBadLine(const QString& text)
{
    const QStringList lines = Lines(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString digits = QString(lines[n]).remove(QLatin1Char(' '));
        // "0A 1" becomes "0A1", three digits, and fails because half a byte is left over.
        if (!IsScreenLineText(digits) || digits.size() % 2 != 0) {
            return n + 1;
        }
    }
    return std::nullopt;
}

bool Save(const QString& iniPath, const ScreenOperationSettings& settings)
{
    // A model whose files were never written has no configuration folder yet.
    if (!QDir().mkpath(QFileInfo(iniPath).absolutePath())) {
        return false;
    }
    // The section is cleared before writing because a shorter list would otherwise leave old
    // entries behind: going from five lines to three, the fourth and fifth would stay.
    ProfileIni::Batch batch;
    // Each step reports a file it cannot read or a folder that is missing; the batch reports the
    // replacement of the file.
    bool written = ProfileIni::DeleteSection(iniPath, kSection);
    written &= ProfileIni::WriteInt(iniPath, kSection, QStringLiteral("Type"), settings.type);
    written &=
        ProfileIni::WriteInt(iniPath, kSection, QStringLiteral("BaudRate"), settings.baudIndex);
    written &=
        ProfileIni::WriteInt(iniPath, kSection, QStringLiteral("ScreenID"), settings.screenIdOrder);
    written &= ProfileIni::WriteInt(iniPath, kSection, QStringLiteral("Switch"),
                                    settings.switchOn ? 1 : 0);
    written &= ProfileIni::WriteString(iniPath, kSection, QStringLiteral("Delay"), settings.delay);
    written &= SaveList(iniPath, settings.openText, ScreenPowerKeysOf(ScreenPowerAction::Open));
    written &= SaveList(iniPath, settings.closeText, ScreenPowerKeysOf(ScreenPowerAction::Close));
    // Commit stands first so that it runs even when an earlier step returned false.
    return batch.Commit() && written;
}

} // namespace ScreenOperationFile
