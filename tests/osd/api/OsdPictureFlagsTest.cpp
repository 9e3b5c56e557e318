#include "osd/api/OsdPictureFlags.h"

#include "core/DeviceEvents.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FlagRow
{
    const char* name;
    void (OsdPictureFlags::*set)(bool);
    bool (OsdPictureFlags::*query)() const;
    bool byDefault;
};

constexpr FlagRow kFlags[] = {
    {"upload idle", &OsdPictureFlags::SetUploadIdle, &OsdPictureFlags::UploadIdle, true},
    {"original size", &OsdPictureFlags::SetOriginalSize, &OsdPictureFlags::OriginalSize, false},
    {"OSD open", &OsdPictureFlags::SetOsdOpen, &OsdPictureFlags::OsdOpen, true},
};

} // namespace

// Each flag is its own: a setter changes only its flag, and says so only when the value is new.
TEST(OsdPictureFlags, EachSetterChangesItsFlagAloneAndSignalsOnlyAChange)
{
    for (const FlagRow& row : kFlags) {
        SCOPED_TRACE(row.name);
        DeviceEvents events;
        OsdPictureFlags flags(events);
        QSignalSpy changed(&flags, &OsdPictureFlags::changed);
        (flags.*row.set)(row.byDefault);
        EXPECT_EQ(changed.count(), 0);
        (flags.*row.set)(!row.byDefault);
        EXPECT_EQ(changed.count(), 1);
        for (const FlagRow& other : kFlags) {
            EXPECT_EQ((flags.*other.query)(), &other == &row ? !other.byDefault : other.byDefault)
                << other.name;
        }
    }
}

// The device-state reset returns every flag to idle, scaled and shown before the readers of the
// reset hear of it; flags already at their defaults change nothing.
TEST(OsdPictureFlags, TheDeviceResetRestoresTheDefaultsBeforeItsReadersRun)
{
    DeviceEvents events;
    OsdPictureFlags flags(events);
    for (const FlagRow& row : kFlags) {
        (flags.*row.set)(!row.byDefault);
    }
    std::vector<bool> seenByReader;
    QObject reader;
    QObject::connect(&events, &DeviceEvents::deviceReset, &reader, [&] {
        for (const FlagRow& row : kFlags) {
            seenByReader.push_back((flags.*row.query)());
        }
    });
    QSignalSpy changed(&flags, &OsdPictureFlags::changed);

    events.NotifyDeviceReset();

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(seenByReader, (std::vector<bool>{true, false, true}));
    events.NotifyDeviceReset();
    EXPECT_EQ(changed.count(), 1);
}
