/*
 * Handles the device's results for saving and calling a user mode. The dispatcher passes each
 * frame to a handler that parses it as a short reply and hands it to one shared UserModeReplies
 * object. That object acts only on results that the pending replies expect for the same mode, then
 * updates the user-mode facts, the view and the kind file and queues a message box. A save can
 * take two rounds: the device may first ask whether to overwrite, and the operator's answer makes
 * the console expect a second result.
 */
#include "scenes/replies/SceneReplies.h"

#include "ProfileIni.h"
#include "core/CurrentDevice.h"
#include "device/UserModeReplyView.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "link/replies/ReplyBoxes.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "link/replies/ShortReply.h"
#include "models/DeviceModel.h"
#include "scenes/api/UserModeFacts.h"

#include <memory>

namespace {

constexpr std::uint8_t kDone = 0xFF;
constexpr std::uint8_t kFailed = 0xEE;
// The unit byte of a save result that asks whether to overwrite a mode holding data.
constexpr std::uint8_t kModeHoldsData = 0x02;

// The handlers of both results, owned by their registrations.
class UserModeReplies
{
public:
    UserModeReplies(UserModeFacts& userModes, const CurrentDevice& device, UserModeReplyView& view,
                    const LanguageText& texts, ReplyLink& link, PendingReplies& pending)
        : m_userModes(userModes), m_device(device), m_view(view), m_link(link), m_pending(pending),
          m_boxes(texts)
    {}

    void OnSaveResult(const ShortReply& reply);
    void OnCallResult(const ShortReply& reply);

private:
    void AnswerOverwrite(int mode, bool overwrite);

    UserModeFacts& m_userModes;
    const CurrentDevice& m_device;
    UserModeReplyView& m_view;
    ReplyLink& m_link;
    PendingReplies& m_pending;
    ReplyBoxes m_boxes;
};

void UserModeReplies::OnSaveResult(const ShortReply& reply)
{
    const int mode = reply.b3;
    const QString modeText = QString::number(mode);
    const std::uint8_t result = reply.b4;
    // The device asks about, or reports, only a save the console asked for, of that mode.
    const bool answer = reply.unit == kModeHoldsData || result == kDone || result == kFailed;
    // The kind of reply is tested before Take, so that an unrelated reply carrying the same mode
    // number does not use up the pending save.
    if (!answer || !m_pending.Take(ReplyHandlerId::UserModeSaveResult, mode)) {
        return;
    }
    if (reply.unit == kModeHoldsData) {
        // The answer arrives after this call has returned, so the mode is captured by value. The
        // object itself is kept alive by the registered handlers.
        m_boxes.Ask(QStringLiteral("UseModeCoverText"), modeText,
                    [this, mode](bool ok) { AnswerOverwrite(mode, ok); });
        return;
    }
    // For edge blending a save ends with the progress display and a box; the saved flags and mode
    // names are not touched.
    if (m_device.Kind() == DeviceKind::EdgeBlending) {
        m_view.CloseFusionProgress();
        if (result == kDone) {
            m_boxes.ShowInformation(QStringLiteral("CurrentLoadSText"));
        } else {
            m_boxes.ShowInformation(QStringLiteral("CurrentLoadFText"), modeText);
        }
        return;
    }
    // A failed save clears the flag rather than leaving its earlier value.
    m_userModes.SetSaved(UserModeTableOf(m_device.Kind(), IsNewGenerationModel(m_device)), mode,
                         result == kDone ? 1 : 0);
    m_view.SaveUseModeNames(1);
    m_boxes.ShowInformation(result == kDone ? QStringLiteral("UseModeSaveSText")
                                            : QStringLiteral("UseModeSaveFText"),
                            modeText);
}

// Sends the operator's decision either way: the last field is 01 to overwrite and 02 to refuse.
void UserModeReplies::AnswerOverwrite(int mode, bool overwrite)
{
    if (overwrite) {
        // Taking the question used up the pending save, so the final result needs a new entry. It
        // is made before sending, so that the result finds it however soon it comes. After a
        // refusal none is made, and a later result for this mode is ignored.
        m_pending.Expect(ReplyHandlerId::UserModeSaveResult, mode);
    }
    m_link.SendOnLinkInUse(
        BuildShortFrame(m_device.Kind(), m_device.Model(), QStringLiteral("10"),
                        QStringLiteral("02"), IntToHex(static_cast<unsigned>(mode), 1),
                        overwrite ? QStringLiteral("01") : QStringLiteral("02")));
}

void UserModeReplies::OnCallResult(const ShortReply& reply)
{
    const int mode = reply.b3;
    if ((reply.b4 != kDone && reply.b4 != kFailed) ||
        !m_pending.Take(ReplyHandlerId::UserModeCallResult, mode)) {
        return;
    }
    if (reply.b4 == kDone) {
        m_userModes.SetCurrentUserMode(mode);
    } else if (reply.b4 == kFailed) {
        // The current mode stays as it was when the call fails.
        m_boxes.ShowInformation(QStringLiteral("UseModeNDataText"), QString::number(mode));
    }
    // Written after a failure as well, which then stores the unchanged current mode again. Without
    // a path or a section there is nowhere to write.
    if (!m_device.KindIniPath().isEmpty() && !m_device.KindIniSection().isEmpty()) {
        ProfileIni::WriteString(m_device.KindIniPath(), m_device.KindIniSection(),
                                QStringLiteral("UserMode"),
                                QString::number(m_userModes.CurrentUserMode()));
    }
}

} // namespace

void RegisterSceneReplies(ReplyDispatcher& dispatcher, UserModeFacts& userModes,
                          const CurrentDevice& device, UserModeReplyView& view,
                          const LanguageText& texts, ReplyLink& link)
{
    // Both handlers share this object, which lives until the last of them is released.
    const auto replies = std::make_shared<UserModeReplies>(userModes, device, view, texts, link,
                                                           dispatcher.Pending());
    dispatcher.SetHandler(ReplyHandlerId::UserModeSaveResult, [replies](const ByteReader& frame) {
        // A frame that does not parse as a short reply is dropped and leaves the pending save in
        // place.
        if (const std::optional<ShortReply> reply = ReadShortReply(frame)) {
            replies->OnSaveResult(*reply);
        }
    });
    dispatcher.SetHandler(ReplyHandlerId::UserModeCallResult, [replies](const ByteReader& frame) {
        if (const std::optional<ShortReply> reply = ReadShortReply(frame)) {
            replies->OnCallResult(*reply);
        }
    });
}
