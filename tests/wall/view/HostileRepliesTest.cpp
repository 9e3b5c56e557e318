#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "link/replies/ReplyHandlerId.h"
#include "wall/session/ViewConnection.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using enum ReplyHandlerId;

// A request the console made before the reply came: the reply it waits for, and the key.
struct Request
{
    ReplyHandlerId reply;
    int key = PendingReplies::kAnyKey;
};

struct Row
{
    std::string name;
    std::optional<Request> asked;
    const char* reply;
    std::vector<QString> boxes;
    int dialogs = 0;
    // The UserMode kept in the kind file afterwards; empty when none was written.
    QString keptMode;
};

const QString kNone;

// What each reply does with and without a request that waits for it. The replies are whole
// frames with their line end; the dispatcher does not compare checksums.
const Row kRows[] = {
    {"SaveResultNobodyAskedFor", {}, "E9 01 10 FF FF 00 0D 0A", {}, 0, kNone},
    {"SaveResultOfTheModeAskedFor",
     Request{UserModeSaveResult, 3},
     "E9 01 10 03 FF 00 0D 0A",
     {QStringLiteral("UseModeSaveSText")},
     0,
     kNone},
    {"SaveResultOfAnotherMode",
     Request{UserModeSaveResult, 3},
     "E9 01 10 04 FF 00 0D 0A",
     {},
     0,
     kNone},
    {"SaveFailureOfTheModeAskedFor",
     Request{UserModeSaveResult, 5},
     "E9 01 10 05 EE 00 0D 0A",
     {QStringLiteral("UseModeSaveFText")},
     0,
     kNone},
    {"OverwriteQuestionNobodyAskedFor", {}, "E9 02 10 07 00 00 0D 0A", {}, 0, kNone},
    {"OverwriteQuestionOfTheModeAskedFor",
     Request{UserModeSaveResult, 7},
     "E9 02 10 07 00 00 0D 0A",
     {QStringLiteral("UseModeCoverText")},
     0,
     kNone},
    {"CallResultNobodyAskedFor", {}, "E9 01 11 FF FF 00 0D 0A", {}, 0, kNone},
    {"CallResultOfTheModeAskedFor",
     Request{UserModeCallResult, 2},
     "E9 01 11 02 FF 00 0D 0A",
     {},
     0,
     QStringLiteral("2")},
    {"CallResultAnsweringASave",
     Request{UserModeSaveResult, 2},
     "E9 01 11 02 FF 00 0D 0A",
     {},
     0,
     kNone},
    {"CallFailureOfTheModeAskedFor",
     Request{UserModeCallResult, 9},
     "E9 01 11 09 EE 00 0D 0A",
     {QStringLiteral("UseModeNDataText")},
     0,
     QStringLiteral("0")},
    {"SettingResultNobodyAskedFor", {}, "E9 01 04 FF FF 00 0D 0A", {}, 0, kNone},
    {"SettingResultAskedFor",
     Request{SettingResult},
     "E9 01 04 FF FF 00 0D 0A",
     {QStringLiteral("DSettingSuccessText")},
     0,
     kNone},
    {"PortMapNobodyAskedFor", {}, "EA 01 31 00 0E 01 02 01 01 01 30 0D 0A", {}, 0, kNone},
    {"PortMapAskedFor",
     Request{OutputMapReply},
     "EA 01 31 00 0E 01 02 01 01 01 30 0D 0A",
     {},
     1,
     kNone},
    {"EqValueNobodyAskedFor", {}, "EA 01 B5 00 0B 01 02 05 00 0D 0A", {}, 0, kNone},
    {"EqValueAskedFor", Request{EqValueReply}, "EA 01 B5 00 0B 01 02 05 00 0D 0A", {}, 1, kNone},
    {"EqValueWhileAPortMapIsAwaited",
     Request{OutputMapReply},
     "EA 01 B5 00 0B 01 02 05 00 0D 0A",
     {},
     0,
     kNone},
    {"NoEchoCardNobodyAskedFor", {}, "EA 01 32 00 0C 00 00 00 00 00 0D 0A", {}, 0, kNone},
    {"NoEchoCardAskedFor",
     Request{EchoCardReply},
     "EA 01 32 00 0C 00 00 00 00 00 0D 0A",
     {QStringLiteral("EchoCardNotExistText")},
     0,
     kNone},
};

class HostileRepliesTest : public testing::TestWithParam<Row>
{
protected:
    HostileRepliesTest() : m_view(Environment()) {}

    void SetUp() override
    {
        // The kind's file lies in the test's data folder, the program folder of the console.
        m_view.Profile().SetDeviceKind(DeviceKind::Processor);
        m_view.Profile().SetModelCode(4);
    }

    ViewEnvironment Environment()
    {
        ViewEnvironment environment;
        environment.portMapDialog = [this](const PortMapRequest&) {
            ++m_dialogs;
        };
        environment.inputDialogs.eqValue = [this](int, int) {
            ++m_dialogs;
            return std::optional<int>();
        };
        return environment;
    }

    DeviceSession& Device() { return m_view.Session().Device(); }

    // The reply dispatched, then everything it queued run.
    void Receive(const char* hex)
    {
        const QByteArray frame = HexBytes(QString::fromLatin1(hex));
        Device().Dispatch(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents();
        }
    }

    QString KeptMode()
    {
        return ProfileIni::GetString(m_view.Profile().KindIniPath(),
                                     m_view.Profile().KindIniSection(), QStringLiteral("UserMode"),
                                     QString());
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes{MessageBoxSeam::IDCANCEL};
    int m_dialogs = 0;
    Console m_view;
};

} // namespace

// Each reply once with its request, then the same reply again: a request is answered once.
TEST_P(HostileRepliesTest, AReplyActsOnlyForTheRequestThatWaitsForIt)
{
    const Row& row = GetParam();
    if (row.asked) {
        Device().Routes().Pending().Expect(row.asked->reply, row.asked->key);
    }
    Receive(row.reply);
    EXPECT_EQ(m_boxes.TextKeys(), row.boxes);
    EXPECT_EQ(m_dialogs, row.dialogs);
    EXPECT_EQ(KeptMode(), row.keptMode);

    Receive(row.reply);
    EXPECT_EQ(m_boxes.TextKeys(), row.boxes) << "the second reply found a request";
    EXPECT_EQ(m_dialogs, row.dialogs) << "the second reply found a request";
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileRepliesTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

TEST_F(HostileRepliesTest, ADisconnectForgetsTheRequestsThatWait)
{
    Device().Routes().Pending().Expect(UserModeSaveResult, 3);
    m_view.Session().Device().ResetReception();
    Receive("E9 01 10 03 FF 00 0D 0A");
    EXPECT_TRUE(m_boxes.TextKeys().empty());
}

// Eight requested results of one kind come while the first box is open (its own loop runs the
// events, as a modal box's does): the boxes open one after another, never over each other, and
// only a few wait.
TEST_F(HostileRepliesTest, OneBoxOfAKindIsOpenAtATime)
{
    int open = 0;
    int mostOpen = 0;
    std::vector<QString> shown;
    const MessageBoxSeam::Handler previous =
        MessageBoxSeam::SetHandler([&](const MessageBoxSeam::Request& request) {
            shown.push_back(request.textKey);
            mostOpen = std::max(mostOpen, ++open);
            if (shown.size() == 1) {
                for (int mode = 1; mode <= 8; ++mode) {
                    Device().Routes().Pending().Expect(UserModeSaveResult, mode);
                    Receive(QStringLiteral("E9 01 10 %1 FF 00 0D 0A")
                                .arg(mode, 2, 16, QLatin1Char('0'))
                                .toLatin1()
                                .constData());
                }
            }
            --open;
            return MessageBoxSeam::IDOK;
        });
    Device().Routes().Pending().Expect(UserModeSaveResult, 9);
    Receive("E9 01 10 09 FF 00 0D 0A");
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::sendPostedEvents();
    }
    MessageBoxSeam::SetHandler(previous);
    EXPECT_EQ(mostOpen, 1);
    EXPECT_EQ(shown, std::vector<QString>(5, QStringLiteral("UseModeSaveSText")));
}
