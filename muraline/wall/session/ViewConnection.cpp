#include "wall/session/ViewConnection.h"

#include "MessageBoxSeam.h"
#include "link/session/CommunicationChoice.h"
#include "link/transport/UdpLocalPort.h"
#include "wall/frames/ScreenParamFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/session/KindLayouts.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/ViewSession.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcKind, "muraline.link.kind")

// Models 713 and 717 take the effects frame first and the layout after this pause.
constexpr int kEffectsPauseMs = 200;

DeviceConnector::Options WithConfiguredLocalPort(DeviceConnector::Options options)
{
    options.localPort = UdpLocalPort::Read();
    return options;
}

} // namespace

ViewConnection::ViewConnection(ViewSession& view, CommunicationDialog dialog,
                               DeviceConnector::Options options)
    : m_view(view), m_dialog(std::move(dialog)),
      m_connector(view.m_link.m_connection, view.m_link.m_state, view.m_link.m_linkState, *this,
                  MakeEndpoints(), WithConfiguredLocalPort(std::move(options))),
      m_hello(m_connector, *this), m_setupCommands(m_connector, *this)
{
    view.m_link.m_dispatcher.SetHandler(
        ReplyHandlerId::HelloAnswer,
        [this](const ByteReader& frame) { m_hello.OnHelloAnswer(frame); });
}

ViewConnection::~ViewConnection()
{
    m_view.m_link.m_dispatcher.SetHandler(ReplyHandlerId::HelloAnswer, {});
}

DeviceConnector::Endpoints ViewConnection::MakeEndpoints()
{
    DeviceChannel& link = m_view.m_link;
    DeviceConnector::Endpoints endpoints;
    endpoints.window = m_view.m_window.object;
    endpoints.onReceived = [&link](std::span<const std::uint8_t> bytes, LinkPath path) {
        link.Receive(bytes, path);
    };
    return endpoints;
}

const LanguageText& ViewConnection::ViewTexts() const
{
    return m_view.m_lang;
}

bool ViewConnection::ShowCommunicationDialog(CommunicationChoice& choice)
{
    return !m_dialog ||
           m_dialog(m_view.m_language, m_view.m_link.m_serialPort, choice, m_view.m_window.widget);
}

void ViewConnection::ShowLinkStatus(bool connected)
{
    if (ViewFrameServices* frame = m_view.FrameServices()) {
        frame->ShowLinkStatus(connected);
    }
    // The link came up or went down without a command of the operator's (the hello answer, a
    // lost link, the reminder): Connect and Disconnect change state.
    m_view.Commands().NotifyStateChanged();
    if (connected) {
        m_view.Events().NotifyConnected();
    } else {
        m_view.Events().NotifyDisconnected();
    }
}

void ViewConnection::ResetReception()
{
    m_view.m_link.m_reception.ResetReception();
    m_view.m_link.m_dispatcher.Pending().Clear();
}

bool ViewConnection::HasModelObject() const
{
    return m_view.m_pDeviceType != nullptr;
}

void ViewConnection::SetModelObject(std::unique_ptr<DeviceType_State> model)
{
    if (model) {
        model->SetHost(m_view.Models());
    }
    m_view.m_pDeviceType = std::move(model);
}

void ViewConnection::ApplyProcessorKind()
{
    ReportDeviceKindSwitch(DeviceKind::Processor, QStringLiteral("ProcessorKindText"));
    m_view.SetDeviceKind(DeviceKind::Processor);
    m_view.ApplyKindUi();
}

void ViewConnection::SetupSeparationWall()
{
    ReportDeviceKindSwitch(DeviceKind::Separation, QStringLiteral("SeparationKindText"));
    SetupSeparationKind();
}

// The device's answer changes the kind without asking, since the device is what it is: the
// operator learns of it in the status bar.
void ViewConnection::ReportDeviceKindSwitch(DeviceKind kind, const QString& textKey)
{
    const DeviceKind previous = m_view.m_link.m_state.m_deviceKind;
    if (previous == kind) {
        return;
    }
    qCInfo(lcKind) << "the device's answer switched the device kind from"
                   << static_cast<int>(previous) << "to" << static_cast<int>(kind);
    if (ViewFrameServices* frame = m_view.FrameServices()) {
        frame->ShowStatusMessage(
            m_view.m_lang.GetLangString(QStringLiteral("MessageText"), textKey));
    }
}

void ViewConnection::SetupSeparationKind()
{
    m_view.SetDeviceKind(DeviceKind::Separation);
    // The separation family has no model object: the processor model of the kind left behind
    // would translate the source numbers of every layout frame into its own codes.
    m_view.m_pDeviceType.reset();
    // The names of the separation model, read once the kind is set.
    m_view.LoadModelFiles();
    m_view.m_windowModify = true;
    DeviceStateMirror& state = m_view.m_link.m_state;
    const ModelCode code = state.m_modelCode;
    if (const std::optional<SeparationLimits> limits = FindSeparationLimits(code)) {
        m_view.m_link.m_state.m_usableSources = limits->sources;
        m_view.m_link.m_state.m_usableCores = limits->cores;
    }
    PresetSeparationLayout(code, m_view.m_wall.m_screenLayout);
    m_view.m_wall.ResetScreenGroups(state.m_gapHorizontal, state.m_gapVertical);
    if (ViewFrameServices* frame = m_view.FrameServices()) {
        frame->SetModelCode(code);
    }
    m_view.ApplyKindUi();
    ResetSeparationRecords();
}

void ViewConnection::LoadModelFiles()
{
    m_view.LoadModelFiles();
}

void ViewConnection::ClearPictureList()
{
    m_view.m_wall.m_pPictureList->Clear();
}

void ViewConnection::RefreshModelUi()
{
    m_view.RefreshModelUi();
}

std::optional<NetAddressTexts> ViewConnection::ShowNetConfigDialog(const NetAddressTexts&)
{
    return std::nullopt;
}

std::optional<DeviceBaudChoice> ViewConnection::ShowComConfigDialog(bool, const DeviceBaudChoice&)
{
    return std::nullopt;
}

QString ViewConnection::Checked(const BuiltFrame& frame) const
{
    if (frame.IsRefused()) {
        m_view.m_lang.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                     frame.refusalInsert);
        return {};
    }
    return frame.text;
}

QStringList ViewConnection::BuildScreenParamFrames()
{
    const WallState& wall = m_view.m_wall;
    const QString frame = Checked(::BuildScreenParamFrames(
        QStringLiteral("55"), m_view.m_link.m_state, m_view.m_pDeviceType.get(),
        wall.m_screenLayout, wall.m_screenGroups, *wall.m_pWindowList, m_view.FrameContext()));
    return frame.isEmpty() ? QStringList() : QStringList{frame};
}

QString ViewConnection::BuildLayoutFrame()
{
    const LayoutFrames frames =
        ::BuildLayoutFrame(QStringLiteral("66"), m_view.m_link.m_state, m_view.m_pDeviceType.get(),
                           *m_view.m_wall.m_pWindowList, m_view.FrameContext());
    const QString layout = Checked(frames.layout);
    if (frames.effectsFrame.isEmpty() || layout.isEmpty()) {
        return layout;
    }
    // The effects go first; the layout follows them after the pause the device needs.
    m_connector.SendOnLink(frames.effectsFrame);
    QTimer::singleShot(kEffectsPauseMs, m_view.m_window.object,
                       [this, layout] { m_connector.SendOnLink(layout); });
    return {};
}

bool ViewConnection::HasWindows() const
{
    return !m_view.m_wall.m_pWindowList->IsEmpty();
}
