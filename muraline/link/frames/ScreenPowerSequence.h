#pragma once

#include "link/protocol/BuiltFrame.h"

#include <QString>

// The display-wall power commands: lines of hexadecimal text stored in "ScrConfig.ini" below the
// model's configuration folder ([Operation]), each forwarded by the device to the displays in a
// pass-through frame (command 81), one line per tick of a view timer.

enum class ScreenPowerAction
{
    Close, // flag byte 00; keys "CCount", "CData%d", "CTotal"
    Open,  // flag byte 01; keys "OCount", "OData%d", "OTotal"
};

// The keys of an action's list in [Operation]: its line count, its lines ("OData%1" with the line
// number from 1) and the countdown of a running sequence.
struct ScreenPowerKeys
{
    const char* count;
    const char* line;
    const char* countdown;
};
ScreenPowerKeys ScreenPowerKeysOf(ScreenPowerAction action);

// Whether a stored line can be sent: after removing the blanks, hexadecimal digits only. The
// editor refuses to store any other line, and the sequence refuses to send one.
bool IsScreenLineText(const QString& line);

// The pass-through frame of one line: EA 01 81, the length, the action flag, the display type,
// the screen-ID order, the baud-rate index, the byte count N and the N bytes of the line (blanks
// removed, an odd last digit dropped). Refused with kScreenLineHexText (insert: lineNumber) when
// the line holds a character that is not a hexadecimal digit.
BuiltFrame BuildScreenLineFrame(ScreenPowerAction action, int displayType, int screenIdOrder,
                                int baudRateIndex, const QString& line, int lineNumber);

// The frame of line C - remaining of the action's sequence, C being its stored count, with the
// settings of the file.
BuiltFrame BuildScreenOpenFrame(const QString& iniPath, int remaining);
BuiltFrame BuildScreenCloseFrame(const QString& iniPath, int remaining);

// One run of a sequence. The view asks MayRun before it asks the operator, then starts its timer
// with TickMilliseconds and calls Tick on every tick until it reports the end. The countdown lives
// in the file ("OTotal" / "CTotal"), so that a run cut short continues there the next time.
class ScreenPowerSequence
{
public:
    struct Step
    {
        // No further line: the view stops its timer. The countdown is back at the full count.
        bool finished = false;
        // The line to send over the open link (nothing is sent when the link is closed), or the
        // reason the line was skipped.
        BuiltFrame frame;
    };

    // iniPath is the model's configuration folder followed by "/Config/ScrConfig.ini".
    ScreenPowerSequence(QString iniPath, ScreenPowerAction action);

    // [Operation] "Switch" is not 0.
    bool MayRun() const;
    // [Operation] "Delay", default 100.
    int TickMilliseconds() const;

    // With a countdown T above 0: the frame of the next line, and T - 1 stored. With T at 0 (or
    // below): the end, and the count stored as the next run's countdown. A refused line is skipped
    // like a sent one, so that the other displays still get theirs.
    Step Tick();

private:
    QString m_iniPath;
    ScreenPowerAction m_action;
};
