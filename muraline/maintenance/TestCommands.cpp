#include "maintenance/TestCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/channel/LinkStatus.h"
#include "link/protocol/FrameWriter.h"
#include "link/session/DeviceConnector.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

#include <utility>

namespace {

// "Test", the caption of all three commands.
constexpr int kTestCaption = 9;

} // namespace

TestCommands::TestCommands(const ControllerContext& context, const LinkStatus& status,
                           TestDialogs dialogs)
    : m_registry(context.commands), m_sender(context.sender), m_texts(context.texts),
      m_routes(context.routes), m_status(status), m_dialogs(std::move(dialogs)),
      m_commands(context.commands)
{
    const auto state = [this](int) {
        const QString caption = m_texts.Caption(kTestCaption);
        return CommandState{true, false, caption.isEmpty() ? std::nullopt : std::optional(caption)};
    };
    m_commands.Add(
        ID_TEST_SYSTEM, [this](int) { OnTestSystem(); }, state);
    m_commands.Add(
        ID_TEST_DIALOG,
        [this](int) {
            if (m_dialogs.testWindow) {
                m_dialogs.testWindow(m_texts.Language());
            }
        },
        state);
    m_commands.Add(
        ID_DEVICE_TEST, [this](int) { OnDeviceTest(); }, state);
}

void TestCommands::OnTestSystem()
{
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL,
                               QStringLiteral("TestSystemText")) != MessageBoxSeam::IDOK ||
        !m_dialogs.testSystem) {
        return;
    }
    // A rig that opened a port may have taken the console's own one from under its serial link,
    // so that link is let go, as Disconnect does; a network link is left alone.
    if (m_dialogs.testSystem(m_texts.Language()) && m_status.IsOpen(LinkPath::Serial)) {
        m_registry.Dispatch(DeviceConnector::ID_DISCONNECT);
    }
}

void TestCommands::OnDeviceTest()
{
    constexpr int kShortHead = 0xE9;
    constexpr int kUnit = 0x01;
    constexpr int kDeviceTest = 0xFD;
    // The self-test dialog opens only for a request that went out; replies are dispatched on this
    // thread, so none can come before the note.
    if (m_sender.Send(FrameWriter().U8(kShortHead).U8(kUnit).U8(kDeviceTest).U16(0).Seal()) > 0) {
        m_routes.Pending().Expect(ReplyHandlerId::DeviceTestReply);
    }
}
