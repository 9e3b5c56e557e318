/*
 * Answers the read-back's questions from the wall session and passes the values it reads on to
 * their owners. Several accessors hand out the session's own objects, so a change made through
 * them lands in the session directly. The source tree and the window check are put together from
 * the session's state at the time of the call. Window names go through the persistence, which may
 * be absent, and output settings go to sinks that may be unset, in which case a warning is logged
 * and the value is dropped.
 */
#include "wall/session/ViewSpliceReadBack.h"

#include "wall/session/WallSession.h"

#include <QDebug>

SwitchEffects& ViewSpliceReadBack::Effects()
{
    return m_session.Effects();
}

UserModeFacts& ViewSpliceReadBack::UserModes()
{
    return m_session.UserModes();
}

const ScreenGaps& ViewSpliceReadBack::Gaps() const
{
    return m_session.Gaps();
}

const DeviceIdentity& ViewSpliceReadBack::Device() const
{
    return m_session.Profile();
}

void ViewSpliceReadBack::TakeDeviceSerialPorts(std::optional<std::array<int, 2>> bauds,
                                               bool com2Control)
{
    DeviceSession& device = m_session.Device();
    const ConnectionSettings& now = device.Connection();
    // Without baud rates in the call, the present COM1 and COM2 rates are written back, so only
    // the COM2 control flag is new.
    const std::array<int, 2> kept =
        bauds.value_or(std::array{now.m_deviceCom1Baud, now.m_deviceCom2Baud});
    device.SetDeviceSerialPorts(kept[0], kept[1], com2Control);
}

WallState& ViewSpliceReadBack::Wall()
{
    return m_session.Wall();
}

SpliceSourceTree ViewSpliceReadBack::SourceTree() const
{
    const LayoutFrameContext frames = m_session.FrameContext();
    SpliceSourceTree tree;
    tree.kind = m_session.Profile().Kind();
    tree.modelCode = m_session.Profile().Model();
    tree.subItems = frames.m_sourceSubItems;
    tree.inputTypeNames = frames.m_inputTypeNames;
    // The query is a temporary, so the numbering is moved into the lambda, which travels with the
    // returned tree.
    tree.position = [numbering = m_session.SourceTrees().Numbering()](int card, int sub) {
        return numbering.Position(card, sub);
    };
    return tree;
}

RuleVerdict ViewSpliceReadBack::CanOpenWindow(const CRectangle& candidate) const
{
    return m_session.OpeningRules().CanOpenWindow({.candidate = &candidate});
}

QString ViewSpliceReadBack::GetWindowName(int mode, int windowNumber) const
{
    // Without persistence the name reads as empty, and SetWindowName drops what it is given.
    const ViewPersistence* persistence = m_session.Persistence();
    return persistence != nullptr
               ? persistence->GetWindowName(m_session.FileContext(), mode, windowNumber)
               : QString();
}

void ViewSpliceReadBack::SetWindowName(int mode, int windowNumber, const QString& name)
{
    if (const ViewPersistence* persistence = m_session.Persistence()) {
        persistence->SetWindowName(m_session.FileContext(), mode, windowNumber, name);
    }
}

void ViewSpliceReadBack::TakeOutputSwitches(bool output50Hz, bool multiSync)
{
    if (!m_sinks.outputSwitches) {
        qWarning() << "the read-back's output switches reach no console state";
        return;
    }
    m_sinks.outputSwitches(output50Hz, multiSync);
}

void ViewSpliceReadBack::TakeOutputSync(std::size_t index, int value)
{
    if (!m_sinks.outputSync) {
        qWarning() << "the read-back's output sync source reaches no console state";
        return;
    }
    m_sinks.outputSync(index, value);
}

ModelFrame* ViewSpliceReadBack::Frame() const
{
    return m_session.Profile().Models().frame;
}
