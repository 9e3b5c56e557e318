/*
 * Gives the device read-back its access to the wall session. Many methods simply hand out the
 * session's own objects; the others pass values that were read on to the running state, the
 * schedule, the ribbon, the trees or the stored files. Frame services, the model frame,
 * persistence and the picture maker may each be absent, and the methods that use them then return
 * null or a fallback text, or do nothing. Schedule and OSD changes also notify the command state,
 * so that the ribbon follows the device.
 */
#include "wall/session/SessionReadBackHost.h"

#include "models/ModelFrame.h"
#include "models/ModelUiPlan.h"
#include "osd/api/OsdPictureFlags.h"
#include "scenes/api/ScheduleRunning.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"
#include "wall/sources/SourceTreeIds.h"

#include <QDebug>

namespace {

// The switching category and the one it replaces, by rights level (2: the operator's own pair).
constexpr int kOperatorUserType = 2;
constexpr int kOperatorSwitching = 10;
constexpr int kOperatorOther = 11;

} // namespace

SessionReadBackHost::SessionReadBackHost(WallSession& session, InputTypeNames& inputTypes,
                                         const PictureFileMaker& pictureFiles,
                                         const ReadBackSettingSinks& sinks)
    : m_session(session), m_inputTypes(inputTypes), m_pictureFiles(pictureFiles), m_sinks(sinks)
{}

WallState& SessionReadBackHost::Wall()
{
    return m_session.Wall();
}

InputSignals& SessionReadBackHost::Inputs()
{
    return m_session.Inputs();
}

SwitchEffects& SessionReadBackHost::Effects()
{
    return m_session.Effects();
}

OutputColours& SessionReadBackHost::Colours()
{
    // Taken directly from the session's facts, like the audio and monitor objects below. The
    // program owns them and they outlive the session.
    return m_session.m_facts.outputColours;
}

AudioSync& SessionReadBackHost::Audio()
{
    return m_session.m_facts.audioSync;
}

MonitorMode& SessionReadBackHost::Monitor()
{
    return m_session.m_facts.monitorMode;
}

UserModeFacts& SessionReadBackHost::UserModes()
{
    return m_session.UserModes();
}

const ScreenGaps& SessionReadBackHost::Gaps() const
{
    return m_session.Gaps();
}

const DeviceIdentity& SessionReadBackHost::Device() const
{
    return m_session.Profile();
}

InputTypeNames& SessionReadBackHost::InputTypes()
{
    // This is the table given to the constructor; the session is not asked for one.
    return m_inputTypes;
}

const DeviceType_State* SessionReadBackHost::Model() const
{
    return m_session.Profile().DeviceType();
}

void SessionReadBackHost::RefreshModelUi()
{
    m_session.RefreshModelUi();
}

FrameTree* SessionReadBackHost::SourceTree()
{
    ViewFrameServices* frame = m_session.FrameServices();
    // The tree is looked up on each call and is null without frame services, so callers must test
    // the result.
    return frame != nullptr ? frame->FindTree(m_session.GetSourceTreeId()) : nullptr;
}

void SessionReadBackHost::ShowSwitchingCategory()
{
    // The model frame is a different object from the frame services used for the trees, and is
    // checked separately.
    ModelFrame* frame = m_session.Profile().Models().frame;
    if (frame == nullptr) {
        return;
    }
    // The rights level is read from the frame at the moment of the call, so a change of user is
    // respected.
    const bool operatorRights = frame->UserType() == kOperatorUserType;
    const int shown = operatorRights ? kOperatorSwitching : ModelFrame::kSwitchingCategory;
    const int hidden = operatorRights ? kOperatorOther : ModelFrame::kSwitchCategory;
    // A fresh plan with just these two categories and the active one; it names no pages, panels or
    // trees.
    ModelUiPlan plan;
    plan.categories = {{shown, true}, {hidden, false}};
    plan.activeCategory = shown;
    // Failure is only logged, and the read-back goes on.
    if (!frame->ApplyModelUi(plan)) {
        qWarning() << "the main frame lacks ribbon category" << shown;
    }
}

QString SessionReadBackHost::WindowName(int mode, int windowNumber) const
{
    // Without persistence the name is empty, the same type of result as a stored name, so callers
    // need no extra test.
    const ViewPersistence* names = m_session.Persistence();
    return names != nullptr ? names->GetWindowName(m_session.FileContext(), mode, windowNumber)
                            : QString();
}

void SessionReadBackHost::SetWindowName(int mode, int windowNumber, const QString& name)
{
    // Without persistence the name is dropped silently.
    if (const ViewPersistence* names = m_session.Persistence()) {
        names->SetWindowName(m_session.FileContext(), mode, windowNumber, name);
    }
}

QString SessionReadBackHost::SettingFile() const
{
    return m_session.Profile().GetModelConfigFolder() + QStringLiteral("/Config/Setting.ini");
}

QString SessionReadBackHost::OsdPictureFile(int osdNumber, int windowNumber, int width, int height)
{
    // An empty path tells the caller that there is no picture; the warning names the OSD
    // concerned.
    if (!m_pictureFiles) {
        qWarning() << "no OSD picture files are wired: OSD" << osdNumber << "is drawn without one";
        return {};
    }
    return m_pictureFiles(osdNumber, windowNumber, width, height);
}

void SessionReadBackHost::TakeToolValues(const ProcessorToolValues& values)
{
    // Each value is optional, and an absent one leaves the matching state untouched. The values
    // are handled independently, so a reply may carry just one of them.
    if (values.frameRate) {
        m_session.Running().SetFrameRate(*values.frameRate);
    }
    // Comparing first avoids a needless notification: if the schedule is running and the device
    // reports the same, nothing happens.
    if (values.scheduleRunning && *values.scheduleRunning != m_session.Schedule().IsRunning()) {
        m_session.Schedule().SetRunning(*values.scheduleRunning);
        m_session.Device().Commands().NotifyStateChanged();
    }
    if (values.blackScreen) {
        m_session.Running().SetBlackScreen(*values.blackScreen);
    }
    if (values.playType) {
        if (m_sinks.playType) {
            // Any non-zero play type counts as true: 0 gives false, 1 and 2 both give true.
            m_sinks.playType(*values.playType != 0);
        } else {
            qWarning() << "the read-back's play type reaches no console state";
        }
    }
    // A reported false is handled like an absent value, so this step can open the OSD layer but
    // does not close it.
    if (values.osdShown.value_or(false)) {
        SetOsdShown(true);
    }
    // The device reports only a number here, so the program is selected by that number and not by
    // a full entry.
    if (values.programId) {
        m_session.Programs().SetCurrentByNumber(*values.programId);
    }
}

AllotypeSettings& SessionReadBackHost::Allotype()
{
    return m_session.Allotype();
}

void SessionReadBackHost::SetFrameRate(int frameRate)
{
    m_session.Running().SetFrameRate(frameRate);
}

void SessionReadBackHost::SetOsdShown(bool shown)
{
    OsdPictureFlags& flags = m_session.m_facts.osdPictureFlags;
    // An unchanged flag ends the call before the notification, so repeated replies with the same
    // state cost nothing.
    if (flags.OsdOpen() == shown) {
        return;
    }
    flags.SetOsdOpen(shown);
    // The wall draws its pictures by this flag (repainted after every reply) and Open OSD and
    // Close OSD show it as their check marks: the ribbon must learn of the device's state too,
    // or it goes on showing the layer open while the wall draws none.
    m_session.Device().Commands().NotifyStateChanged();
}

QString SessionReadBackHost::SaveOsdItemReport(int n, const OsdItemReport& report)
{
    // Without persistence nothing is saved and the reported name is returned, so the caller still
    // has a caption for the item.
    const ViewPersistence* files = m_session.Persistence();
    return files != nullptr ? files->SaveOsdItemReport(m_session.FileContext(), n, report)
                            : report.name;
}

FrameTree* SessionReadBackHost::OsdTree()
{
    ViewFrameServices* frame = m_session.FrameServices();
    // Null without frame services, as with the source tree.
    return frame != nullptr ? frame->FindTree(SourceTreeIds::ID_OSD_TREE) : nullptr;
}
