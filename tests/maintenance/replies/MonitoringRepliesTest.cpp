#include "maintenance/replies/MonitoringReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "core/ReplyRoutes.h"
#include "link/replies/ReplyDispatcher.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

namespace {

// The bytes given, then a checksum byte and 0D 0A (the replies do not check the sum).
QByteArray Frame(const QString& hex)
{
    return HexBytes(hex).append("\x00\r\n", 3);
}

// A reply of the command with the count and count records of the size, record k holding k + 1.
QByteArray Cards(const char* command, int count, int recordSize)
{
    QString hex = QStringLiteral("EA 01 %1 00 00 %2")
                      .arg(QLatin1String(command))
                      .arg(count, 2, 16, QLatin1Char('0'));
    if (QLatin1String(command) == QLatin1String("FD")) {
        hex += QStringLiteral(" 00 00");
    }
    for (int k = 0; k < count; ++k) {
        for (int b = 0; b < recordSize; ++b) {
            hex += QStringLiteral(" %1").arg(k + 1, 2, 16, QLatin1Char('0'));
        }
    }
    return Frame(hex);
}

class MonitoringRepliesTest : public testing::Test
{
protected:
    MonitoringRepliesTest()
    {
        MonitoringDialogs dialogs;
        dialogs.deviceTest = [this](int language, ModelCode model, const DeviceTestRecord& record) {
            tests.push_back(record);
            languages.push_back(language);
            models.push_back(model);
        };
        dialogs.temperatures = [this](const TemperatureRecord& record) {
            temperatures.push_back(record);
        };
        dialogs.language = [] {
            return 1;
        };
        dialogs.modelCode = [] {
            return 23;
        };
        RouteMonitoringReplies(routeSet, std::move(dialogs));
        // The console's requests of a device test, one for each reply the tests send; a test
        // nobody asked for is the hostile-replies table's.
        for (int request = 0; request < 4; ++request) {
            dispatcher.Pending().Expect(ReplyHandlerId::DeviceTestReply);
        }
    }

    void Dispatch(const QByteArray& frame)
    {
        dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    static void RunQueued()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    SettableDevice device;
    ReplyDispatcher dispatcher{device};
    ReplyRoutes routes{dispatcher};
    ReplyRouteSet routeSet{routes};
    std::vector<DeviceTestRecord> tests;
    std::vector<int> languages;
    std::vector<ModelCode> models;
    std::vector<TemperatureRecord> temperatures;
};

} // namespace

// Two cards of nine status bytes, then the FF AA extension of two values per card. The dialog
// opens after the dispatch, once for two replies that came before it opened.
TEST_F(MonitoringRepliesTest, TheDeviceTestOpensItsDialogOnceOverTheRecord)
{
    const QByteArray reply = Frame(QStringLiteral(
        "EA 01 FD 00 24 02 0A 0B 01 02 03 04 05 06 07 08 09 11 12 13 14 15 16 17 18 19"
        " FF AA 02 21 22 31 32"));
    Dispatch(reply);
    Dispatch(reply);
    EXPECT_TRUE(tests.empty());
    RunQueued();

    ASSERT_EQ(tests.size(), 1U);
    const DeviceTestRecord& record = tests[0];
    EXPECT_EQ(record.cardCount, 2);
    EXPECT_EQ(record.header, (std::array<int, 2>{0x0A, 0x0B}));
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(record.status[std::size_t(s)][0], s + 1) << s;
        EXPECT_EQ(record.status[std::size_t(s)][1], 0x11 + s) << s;
    }
    EXPECT_TRUE(record.extension);
    EXPECT_EQ(record.extensionValues[0][0], 0x21);
    EXPECT_EQ(record.extensionValues[1][0], 0x22);
    EXPECT_EQ(record.extensionValues[0][1], 0x31);
    EXPECT_EQ(record.extensionValues[1][1], 0x32);
    EXPECT_EQ(languages, std::vector<int>{1});
    EXPECT_EQ(models, std::vector<ModelCode>{23});
}

TEST_F(MonitoringRepliesTest, ADeviceTestWithoutTheMarkerHasNoExtension)
{
    Dispatch(Cards("FD", 16, 9));
    RunQueued();
    ASSERT_EQ(tests.size(), 1U);
    EXPECT_EQ(tests[0].cardCount, 16);
    EXPECT_EQ(tests[0].status[8][15], 16);
    EXPECT_FALSE(tests[0].extension);
    EXPECT_EQ(tests[0].extensionValues, (DeviceTestRecord{}.extensionValues));
}

// More cards than the dialog shows, or fields past the frame: nothing opens.
TEST_F(MonitoringRepliesTest, BrokenDeviceTestsOpenNothing)
{
    const QByteArray cases[] = {
        Cards("FD", 17, 9),
        HexBytes(QStringLiteral("EA 01 FD 00 14 01 00 00 01 02 03")),
        Frame(QStringLiteral("EA 01 FD 00 20 02 00 00 01 02 03 04 05 06 07 08 09"
                             " 11 12 13 14 15 16 17 18 19 FF AA 02 21")),
    };
    for (const QByteArray& frame : cases) {
        Dispatch(frame);
        RunQueued();
    }
    EXPECT_TRUE(tests.empty());
}

// Each reply the console asked for replaces the monitor's record; one of more than 17 cards is
// ignored whole. A reply nobody asked for, or one whose cards reach past the frame, changes
// nothing.
TEST_F(MonitoringRepliesTest, TheTemperaturesAskedForReplaceTheMonitorsRecord)
{
    Dispatch(Frame(QStringLiteral("EA 01 FE 00 0F 02 01 01 2C 02 00 FA")));
    EXPECT_TRUE(temperatures.empty());

    for (int request = 0; request < 4; ++request) {
        dispatcher.Pending().Expect(ReplyHandlerId::TemperatureReply);
    }
    Dispatch(Frame(QStringLiteral("EA 01 FE 00 0F 02 01 01 2C 02 00 FA")));
    ASSERT_EQ(temperatures.size(), 1U);
    EXPECT_EQ(temperatures[0].cardCount, 2);
    EXPECT_EQ(temperatures[0].kinds[0], 1);
    EXPECT_EQ(temperatures[0].kinds[1], 2);
    EXPECT_EQ(temperatures[0].tenthsCelsius[0], 300);
    EXPECT_EQ(temperatures[0].tenthsCelsius[1], 250);

    Dispatch(HexBytes(QStringLiteral("EA 01 FE 00 0F 02 01 01 2C 02")));
    EXPECT_EQ(temperatures.size(), 1U);

    Dispatch(Cards("FE", 17, 3));
    ASSERT_EQ(temperatures.size(), 2U);
    EXPECT_EQ(temperatures[1].kinds[16], 17);
    EXPECT_EQ(temperatures[1].tenthsCelsius[16], 17 << 8 | 17);

    Dispatch(Cards("FE", 18, 3));
    Dispatch(Cards("FE", 20, 3));
    EXPECT_EQ(temperatures.size(), 2U);
}
