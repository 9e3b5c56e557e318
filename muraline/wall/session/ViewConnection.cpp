/*
 * Carries the device's answers over to the wall and builds the wall's frames for the set-up
 * commands. A kind switch is first reported against the kind still stored, then written to the
 * profile, and last shown in the UI. The frames are built from the session's present layout,
 * screen groups and windows, and a refused frame ends as a message box and an empty text. The
 * set-up commands reach all this through the seams, which call back into this object.
 */
#include "wall/session/ViewConnection.h"

#include "MessageBoxSeam.h"
#include "screens/api/ScreenGaps.h"
#include "wall/frames/ScreenParamFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/session/KindLayouts.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcKind, "muraline.link.kind")

// Models 713 and 717 take the effects frame first and the layout after this pause.
constexpr int kEffectsPauseMs = 200;

} // namespace

void ViewConnection::ApplyProcessorKind()
{
    // The report must come before the kind is set: it compares with the stored kind and would
    // otherwise find no change.
    ReportDeviceKindSwitch(DeviceKind::Processor, QStringLiteral("ProcessorKindText"));
    m_view.Profile().SetDeviceKind(DeviceKind::Processor);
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
    const DeviceKind previous = m_view.Profile().Kind();
    // An answer that confirms the present kind is neither logged nor shown; the callers still run
    // their whole set-up.
    if (previous == kind) {
        return;
    }
    qCInfo(lcKind) << "the device's answer switched the device kind from"
                   << static_cast<int>(previous) << "to" << static_cast<int>(kind);
    if (ViewFrameServices* frame = m_view.FrameServices()) {
        frame->ShowStatusMessage(
            m_view.Device().Texts().GetLangString(QStringLiteral("MessageText"), textKey));
    }
}

void ViewConnection::SetupSeparationKind()
{
    m_view.Profile().SetDeviceKind(DeviceKind::Separation);
    // The separation family has no model object: the processor model of the kind left behind
    // would translate the source numbers of every layout frame into its own codes.
    m_view.Profile().SetModelObject(nullptr);
    // The names of the separation model, read once the kind is set.
    m_view.LoadModelFiles();
    m_view.m_windowModify = true;
    const ModelCode code = m_view.Profile().Model();
    // A model code without known limits leaves the usable limits as they were.
    if (const std::optional<SeparationLimits> limits = FindSeparationLimits(code)) {
        m_view.Running().SetUsableLimits(limits->sources, limits->cores);
    }
    // The layout preset comes before the screen groups are reset, and both before the UI and the
    // fresh records, so that these follow the new model's layout.
    PresetSeparationLayout(code, m_view.m_wall.m_screenLayout);
    m_view.m_wall.ResetScreenGroups(m_view.Gaps().Horizontal(), m_view.Gaps().Vertical());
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

// The lambdas hold a plain pointer to this object and read the wall when called, not when the
// seams are made.
SetupSeams ViewConnection::Seams()
{
    SetupSeams seams;
    seams.netConfigDialog = [this](const NetAddressTexts& current) {
        return ShowNetConfigDialog(current);
    };
    seams.comConfigDialog = [this](bool bothPorts, const DeviceBaudChoice& current) {
        return ShowComConfigDialog(bothPorts, current);
    };
    seams.screenParamFrames = [this] {
        return BuildScreenParamFrames();
    };
    seams.layoutFrame = [this] {
        return BuildLayoutFrame();
    };
    seams.hasWindows = [this] {
        return HasWindows();
    };
    return seams;
}

std::optional<NetAddressTexts> ViewConnection::ShowNetConfigDialog(const NetAddressTexts& current)
{
    // A dialog that was never provided counts as cancelled: the caller gets no value, just as when
    // the operator does not press OK.
    if (!m_dialogs.netConfig) {
        return std::nullopt;
    }
    return m_dialogs.netConfig(m_view.Device().Language(), current);
}

std::optional<DeviceBaudChoice> ViewConnection::ShowComConfigDialog(bool bothPorts,
                                                                    const DeviceBaudChoice& current)
{
    if (!m_dialogs.comConfig) {
        return std::nullopt;
    }
    return m_dialogs.comConfig(m_view.Device().Language(), bothPorts, current);
}

// An empty result means there is nothing to send; by then the operator has already seen the reason
// for a refusal.
QString ViewConnection::Checked(const BuiltFrame& frame) const
{
    if (frame.IsRefused()) {
        m_view.Device().Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                               frame.refusalInsert);
        return {};
    }
    return frame.text;
}

QStringList ViewConnection::BuildScreenParamFrames()
{
    const WallState& wall = m_view.m_wall;
    const QString frame = Checked(::BuildScreenParamFrames(
        QStringLiteral("55"), m_view.Profile().Kind(), m_view.Profile().Model(),
        m_view.Profile().DeviceType(), wall.m_screenLayout, wall.m_screenGroups,
        *wall.m_pWindowList, m_view.FrameContext()));
    // The list holds one frame or, after a refusal, none, so no empty frame is handed on.
    return frame.isEmpty() ? QStringList() : QStringList{frame};
}

QString ViewConnection::BuildLayoutFrame()
{
    const LayoutFrames frames = ::BuildLayoutFrame(
        QStringLiteral("66"), m_view.Profile().Model(), m_view.Device().SyncProbe().StateToSync(),
        m_view.Profile().DeviceType(), *m_view.m_wall.m_pWindowList, m_view.FrameContext());
    const QString layout = Checked(frames.layout);
    // A refused layout also holds back the effects frame, so the device never gets the effects
    // without the layout that belongs to them.
    if (frames.effectsFrame.isEmpty() || layout.isEmpty()) {
        return layout;
    }
    // The effects go first; the layout follows them after the pause the device needs.
    m_view.Device().Connector().SendOnLink(frames.effectsFrame);
    // The layout text is captured by value because the local is gone when the timer fires. The
    // window object is the timer's context: if it is destroyed within the 200 ms, Qt drops the
    // call.
    QTimer::singleShot(kEffectsPauseMs, m_view.Device().Window().object,
                       [this, layout] { m_view.Device().Connector().SendOnLink(layout); });
    // Both frames are dealt with here, so the caller gets an empty text and has nothing left to
    // send.
    return {};
}

bool ViewConnection::HasWindows() const
{
    return !m_view.m_wall.m_pWindowList->IsEmpty();
}
