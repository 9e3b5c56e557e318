/*
 * Sends stored lines of hexadecimal text to the displays, one for each tick of the caller's timer.
 * Tick reads the countdown from the ini file, lets BuildActionFrame fetch the matching line and
 * settings, and writes the lowered countdown back. BuildScreenLineFrame does the checking and
 * packing and needs no file itself. The sequence object holds only the path and the action;
 * progress is in the file, so two objects for the same path and action share one countdown.
 */
#include "link/frames/ScreenPowerSequence.h"

#include "ProfileIni.h"
#include "link/protocol/FrameFields.h"
#include "link/protocol/LongFrame.h"

#include <utility>

namespace {

const QString kSection = QStringLiteral("Operation");

int ReadInt(const QString& path, const char* key, int defaultValue)
{
    return ProfileIni::GetInt(path, kSection, QLatin1String(key), defaultValue);
}

bool IsHexDigit(QChar c)
{
    // Compares against explicit ranges because QChar::isDigit also accepts the decimal digits of
    // other scripts.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

QString WithoutBlanks(const QString& line)
{
    QString digits = line;
    digits.remove(QLatin1Char(' '));
    return digits;
}

BuiltFrame BuildActionFrame(const QString& iniPath, ScreenPowerAction action, int remaining)
{
    const ScreenPowerKeys keys = ScreenPowerKeysOf(action);
    const int count = ReadInt(iniPath, keys.count, 0);
    const int lineNumber = count - remaining;
    const QString line =
        ProfileIni::GetString(iniPath, kSection, QString::fromLatin1(keys.line).arg(lineNumber),
                              QString(), ProfileIni::kMaxPathBuffer);
    return BuildScreenLineFrame(action, ReadInt(iniPath, "Type", 0),
                                ReadInt(iniPath, "ScreenID", 1), ReadInt(iniPath, "BaudRate", 0),
                                line, lineNumber);
}

} // namespace

ScreenPowerKeys ScreenPowerKeysOf(ScreenPowerAction action)
{
    // The members point to string literals, so the returned keys stay valid for the whole run of
    // the program.
    return action == ScreenPowerAction::Open ? ScreenPowerKeys{"OCount", "OData%1", "OTotal"}
                                             : ScreenPowerKeys{"CCount", "CData%1", "CTotal"};
}

bool IsScreenLineText(const QString& line)
{
    // Only the space character is removed; a tab makes the line invalid. An empty or all-blank
    // line passes, as no digit is left to fail.
    const QString digits = WithoutBlanks(line);
    for (const QChar c : digits) {
        if (!IsHexDigit(c)) {
            return false;
        }
    }
    return true;
}

BuiltFrame BuildScreenLineFrame(ScreenPowerAction action, int displayType, int screenIdOrder,
                                int baudRateIndex, const QString& line, int lineNumber)
{
    if (!IsScreenLineText(line)) {
        return BuiltFrame::Refused(kScreenLineHexText, QString::number(lineNumber));
    }
    const QString digits = WithoutBlanks(line);
    // Integer division drops an unpaired last digit: "0A F" becomes "0AF", which gives 1 byte, and
    // left(2) below keeps "0A".
    const qsizetype byteCount = digits.size() / 2;
    FrameFields data;
    data.Byte(action == ScreenPowerAction::Open ? 1 : 0).Byte(displayType);
    data.Byte(screenIdOrder).Byte(baudRateIndex).Byte(byteCount);
    const QString frameData = data.Text() + digits.left(2 * byteCount).toUpper();
    return BuiltFrame::Frame(BuildLongFrame(QStringLiteral("01"), QStringLiteral("81"), frameData));
}

BuiltFrame BuildScreenOpenFrame(const QString& iniPath, int remaining)
{
    return BuildActionFrame(iniPath, ScreenPowerAction::Open, remaining);
}

BuiltFrame BuildScreenCloseFrame(const QString& iniPath, int remaining)
{
    return BuildActionFrame(iniPath, ScreenPowerAction::Close, remaining);
}

ScreenPowerSequence::ScreenPowerSequence(QString iniPath, ScreenPowerAction action)
    : m_iniPath(std::move(iniPath)), m_action(action)
{}

bool ScreenPowerSequence::MayRun() const
{
    return ReadInt(m_iniPath, "Switch", 0) != 0;
}

int ScreenPowerSequence::TickMilliseconds() const
{
    return ReadInt(m_iniPath, "Delay", 100);
}

ScreenPowerSequence::Step ScreenPowerSequence::Tick()
{
    const ScreenPowerKeys keys = ScreenPowerKeysOf(m_action);
    const QString countdownKey = QLatin1String(keys.countdown);
    const int countdown = ReadInt(m_iniPath, keys.countdown, 0);
    // A countdown below 0 (an edited file) ends the run too, instead of counting down forever.
    if (countdown <= 0) {
        // The reset takes a tick of its own: with 3 lines, ticks 1 to 3 return frames and leave 2,
        // 1 and 0, and tick 4 stores 3 again and reports the end.
        const int count = ReadInt(m_iniPath, keys.count, 0);
        ProfileIni::WriteString(m_iniPath, kSection, countdownKey, QString::number(count));
        return {true, {}};
    }
    Step step{false, BuildActionFrame(m_iniPath, m_action, countdown - 1)};
    // Stored whether or not the frame was refused; otherwise a line that cannot be sent would come
    // up again on each tick and the run would never end.
    ProfileIni::WriteString(m_iniPath, kSection, countdownKey, QString::number(countdown - 1));
    return step;
}
