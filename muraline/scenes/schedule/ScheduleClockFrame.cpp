/*
 * Turns a local time into the text of the frame that sets the device's clock, adding up the
 * payload bytes on the way because the stamped frame takes their sum.
 */
#include "scenes/schedule/ScheduleClockFrame.h"

#include "link/protocol/FrameWriter.h"
#include "link/protocol/StampedFrame.h"

#include <QDateTime>

namespace {

// Qt counts Monday 1 .. Sunday 7; the device counts Sunday 1 .. Saturday 7.
int DeviceWeekday(const QDate& date)
{
    // Sunday, 7 in Qt, gives 0 + 1 = 1; Saturday, 6, gives 7.
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

QString BuildPcClockFrame(const QDateTime& localTime)
{
    if (!localTime.isValid()) {
        return {};
    }
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    const int year = date.year();
    const int bytes[] = {date.month(),  date.day(),          time.hour(), time.minute(),
                         time.second(), DeviceWeekday(date), 0,           0};
    FrameWriter payload;
    payload.U16(year);
    // The sum counts bytes, so the year adds its two halves: 2024 is 07 E8 and adds 7 + 232 = 239.
    int sum = (year >> 8) + (year & 0xFF);
    for (const int byte : bytes) {
        payload.U8(byte);
        sum += byte;
    }
    if (payload.IsRefused()) {
        return {};
    }
    return BuildStampedFrame(QStringLiteral("D7"), sum, 0, payload.FrameText(), time.second());
}
