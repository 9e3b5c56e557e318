/*
 * Feeds raw reply frames through a ReplyDispatcher to the handlers of RegisterSceneReplies and
 * checks what they leave behind: saved flags, the current mode, view calls, frames sent back and
 * message boxes. A test first registers the mode it asked for with Asked, then calls Dispatch.
 * Flags, view calls and the stored mode change during the dispatch, while boxes wait in the event
 * queue until RunQueuedBoxes. An answer that depends on a box is therefore sent only then.
 */
#include "scenes/replies/SceneReplies.h"

#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "TestDataFolder.h"
#include "core/DeviceEvents.h"
#include "device/UserModeReplyView.h"
#include "link/protocol/HexText.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "scenes/api/UserModeFacts.h"
#include "shell/language/LanguageText.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

// The view and its link as the user-mode replies see them: every call and frame is recorded.
class FakeUserModeView : public UserModeReplyView, public ReplyLink
{
public:
    void CloseFusionProgress() override
    {
        calls.push_back(QStringLiteral("close fusion progress"));
    }
    void SaveUseModeNames(int flag) override
    {
        calls.push_back(QStringLiteral("save use modes %1").arg(flag));
    }
    void SendOnLinkInUse(const QString& frameText) override
    {
        // Kept as bytes, so tests compare frames by value and not by how the hex text was written.
        sent.push_back(HexTextToBytes(frameText));
    }
    // Frames passed here are dropped, so the sent list holds only what went through
    // SendOnLinkInUse.
    void SendAnswer(LinkPath /*path*/, const QString& /*frameText*/) override {}

    QStringList calls;
    std::vector<QByteArray> sent;
};

class SceneRepliesTest : public testing::Test
{
protected:
    SceneRepliesTest()
    {
        // The fake view is passed twice, once for each interface it implements. Registration
        // happens once, before a test picks its device, so the handlers have to see later changes
        // to m_device.
        RegisterSceneReplies(m_dispatcher, m_userModes, m_device, m_view, m_texts, m_view);
    }

    void SetDevice(DeviceKind kind, ModelCode model)
    {
        m_device.kind = kind;
        m_device.model = model;
    }

    void Dispatch(const char* hex)
    {
        // The span below only points into this array, so the array needs a name and must live
        // until DispatchReply returns.
        const QByteArray frame = HexBytes(QLatin1String(hex));
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    // The console's request of the mode, which its result answers.
    void Asked(ReplyHandlerId reply, int mode) { m_dispatcher.Pending().Expect(reply, mode); }

    // The boxes are queued calls; a box asked for inside another one's loop comes a turn later.
    static void RunQueuedBoxes()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    // Members are built in this order and destroyed in reverse: the events exist before the facts
    // that use them and the device before its dispatcher. The dispatcher goes first at the end,
    // ahead of the objects its handlers were given.
    TestDataFolder m_folder;
    LanguageText m_texts;
    DeviceEvents m_events;
    UserModeFacts m_userModes{m_events};
    SettableDevice m_device;
    FakeUserModeView m_view;
    ReplyDispatcher m_dispatcher{m_device};
};

TEST_F(SceneRepliesTest, SavingUserModesKeepsTheSavedFlagOfItsTable)
{
    struct Case
    {
        const char* name;
        DeviceKind kind;
        ModelCode model;
        const char* frame;
        std::vector<QString> shown;
        QStringList calls;
        bool newGenerationTable;
        // The value expected in the chosen table; 7 is the value put there beforehand and means
        // the reply must not touch the flag.
        std::uint8_t flag;
    };
    const QString save = QStringLiteral("save use modes 1");
    const QString close = QStringLiteral("close fusion progress");
    using enum DeviceKind;
    // The fourth byte is the mode, the fifth the result: FF for success, EE for failure, and 12
    // stands for a result that must have no effect. Edge blending takes its own path: it closes
    // the fusion progress, shows the load texts and leaves both tables alone. The separation row
    // lands in the new-generation table because of its kind.
    const Case cases[] = {
        {"saved, older model",
         Processor,
         9,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("UseModeSaveSText|Mode 5 saved")},
         {save},
         false,
         1},
        {"saved, new generation",
         Processor,
         20,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("UseModeSaveSText|Mode 5 saved")},
         {save},
         true,
         1},
        {"saved, separation",
         Separation,
         101,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("UseModeSaveSText|Mode 5 saved")},
         {save},
         true,
         1},
        {"not saved",
         Processor,
         9,
         "E9 01 10 05 EE F5 0D 0A",
         {QStringLiteral("UseModeSaveFText|Mode 5 not saved")},
         {save},
         false,
         0},
        {"edge blending, saved",
         EdgeBlending,
         9,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("CurrentLoadSText|Loaded")},
         {close},
         false,
         7},
        {"edge blending, not saved",
         EdgeBlending,
         9,
         "E9 01 10 05 EE F5 0D 0A",
         {QStringLiteral("CurrentLoadFText|Mode 5 failed")},
         {close},
         false,
         7},
        {"another result", Processor, 9, "E9 01 10 05 12 29 0D 0A", {}, {}, false, 7},
    };
    // The texts must be on disk before SetLanguage is called. The mode number takes the place of
    // %s, so mode 5 gives "Mode 5 saved".
    m_folder.Write(QStringLiteral("Languages/English.ini"),
                   "[MessageText]\nUseModeSaveSText=Mode %s saved\n"
                   "UseModeSaveFText=Mode %s not saved\nCurrentLoadSText=Loaded\n"
                   "CurrentLoadFText=Mode %s failed\n");
    m_texts.SetLanguage(LanguageText::kEnglish, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBox boxes;
        m_view.calls.clear();
        SetDevice(c.kind, c.model);
        // Both tables start from 7, which is neither saved (1) nor not saved (0), so a write to
        // the wrong table shows up as well as a missing one. For the older model, index 4 of Other
        // becomes 1 while NewGeneration keeps 7.
        m_userModes.SetSaved(UserModeTable::NewGeneration, 5, 7);
        m_userModes.SetSaved(UserModeTable::Other, 5, 7);
        Asked(ReplyHandlerId::UserModeSaveResult, 5);
        Dispatch(c.frame);
        // The flag and the view's calls come with the dispatch, the box after it.
        EXPECT_EQ(m_view.calls, c.calls);
        EXPECT_EQ(m_userModes.SavedTable(UserModeTable::NewGeneration)[4],
                  c.newGenerationTable ? c.flag : 7);
        EXPECT_EQ(m_userModes.SavedTable(UserModeTable::Other)[4],
                  c.newGenerationTable ? 7 : c.flag);
        EXPECT_TRUE(boxes.Requests().empty());
        RunQueuedBoxes();
        std::vector<QString> shown;
        for (const MessageBoxSeam::Request& request : boxes.Requests()) {
            shown.push_back(request.textKey + QLatin1Char('|') + request.text);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(SceneRepliesTest, AModeHoldingDataIsOverwrittenOnlyWhenTheUserAgrees)
{
    // The fifth byte of the answer carries the user's choice, 01 for OK and 02 for Cancel. The
    // sixth is the low byte of the sum of those before it: E9 + 02 + 10 + 0C + 01 = 108 hex, so
    // 08.
    for (const auto& [answer, reply] :
         {std::pair{MessageBoxSeam::IDOK, "E9 02 10 0C 01 08 0D 0A"},
          std::pair{MessageBoxSeam::IDCANCEL, "E9 02 10 0C 02 09 0D 0A"}}) {
        RecordingMessageBox boxes(answer);
        m_view.sent.clear();
        Asked(ReplyHandlerId::UserModeSaveResult, 0x0C);
        Dispatch("E9 02 10 0C 00 07 0D 0A");
        EXPECT_TRUE(boxes.Requests().empty());
        // Nothing may go back to the device before the user has answered.
        EXPECT_TRUE(m_view.sent.empty());
        RunQueuedBoxes();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests().front().textKey, QStringLiteral("UseModeCoverText"));
        EXPECT_EQ(boxes.Requests().front().type, 0x41u);
        EXPECT_EQ(m_view.sent, (std::vector<QByteArray>{HexBytes(QLatin1String(reply))}));
    }
}

TEST_F(SceneRepliesTest, AQuestionReceivedWhileTheBoxIsOpenIsAskedAfterIt)
{
    // Inside the question's loop another save question arrives, as it may while a modal box is
    // open: it is asked once the first is answered, and each answer names its own mode.
    int depth = 0;
    const MessageBoxSeam::Handler previous =
        MessageBoxSeam::SetHandler([&](const MessageBoxSeam::Request&) {
            // Only the first box dispatches another question; without this check each box would
            // bring in a further one.
            if (++depth == 1) {
                Dispatch("E9 02 10 03 00 FE 0D 0A");
            }
            return MessageBoxSeam::IDOK;
        });
    Asked(ReplyHandlerId::UserModeSaveResult, 0x0C);
    // Mode 3 is registered up front because its question arrives while the box for mode 0C is
    // still open.
    Asked(ReplyHandlerId::UserModeSaveResult, 3);
    Dispatch("E9 02 10 0C 00 07 0D 0A");
    RunQueuedBoxes();
    // The handler refers to locals of this test, so the previous one has to be back in place
    // before they go out of scope.
    MessageBoxSeam::SetHandler(previous);
    EXPECT_EQ(depth, 2);
    // The order proves that the boxes did not nest: a box opened inside the first would have sent
    // the answer for mode 03 before the one for 0C.
    EXPECT_EQ(m_view.sent,
              (std::vector<QByteArray>{HexBytes(QStringLiteral("E9 02 10 0C 01 08 0D 0A")),
                                       HexBytes(QStringLiteral("E9 02 10 03 01 FF 0D 0A"))}));
}

TEST_F(SceneRepliesTest, CallingAUserModeStoresTheCurrentMode)
{
    RecordingMessageBox boxes;
    m_device.kindIniPath = m_folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));
    m_device.kindIniSection = QStringLiteral("PROCESSOR_CONFIG");
    // Reads the mode back from the ini file, so that the stored copy is checked apart from the one
    // in the facts.
    const auto stored = [&] {
        return ProfileIni::GetString(m_device.kindIniPath, m_device.kindIniSection,
                                     QStringLiteral("UserMode"));
    };
    Asked(ReplyHandlerId::UserModeCallResult, 4);
    Asked(ReplyHandlerId::UserModeCallResult, 9);
    Dispatch("E9 01 11 04 FF FE 0D 0A");
    EXPECT_EQ(m_userModes.CurrentUserMode(), 4);
    EXPECT_EQ(stored(), QStringLiteral("4"));
    // A failed call must leave mode 4 in both places instead of storing the requested 9.
    Dispatch("E9 01 11 09 EE F2 0D 0A");
    EXPECT_EQ(m_userModes.CurrentUserMode(), 4);
    EXPECT_EQ(stored(), QStringLiteral("4"));
    EXPECT_TRUE(boxes.Requests().empty());
    RunQueuedBoxes();
    // One box after two replies: the successful call asks for none, the failed one reports
    // UseModeNDataText.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests().front().textKey, QStringLiteral("UseModeNDataText"));
}

} // namespace
