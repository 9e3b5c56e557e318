#include "wall/commands/SourceGroupPrompt.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "wall/session/ViewSession.h"

SourceGroupPrompt::SourceGroupPrompt(ViewSession& session, SourceGroupPromptDialog dialog)
    : m_session(session), m_dialog(std::move(dialog))
{}

int SourceGroupPrompt::CountCardSiblingWindows(int sourceNumber) const
{
    const DeviceType_State* model = m_session.DeviceType();
    if (m_session.Link().m_state.m_deviceKind != DeviceKind::Processor || model == nullptr) {
        return 0;
    }
    const int card = model->InputToCard(sourceNumber);
    int count = 0;
    for (const auto& window : *m_session.Wall().m_pWindowList) {
        const int source = window->GetSource().sourceNumber;
        if (!window->IsHidden() && source != sourceNumber && model->InputToCard(source) == card) {
            ++count;
        }
    }
    return count;
}

bool SourceGroupPrompt::WouldShareCard(int previousSource, int sourceNumber) const
{
    const DeviceType_State* model = m_session.DeviceType();
    if (m_session.Link().m_state.m_deviceKind != DeviceKind::Processor || model == nullptr) {
        return false;
    }
    const int siblings = CountCardSiblingWindows(sourceNumber);
    // On the same card the window being switched is one of the siblings counted.
    return model->InputToCard(previousSource) == model->InputToCard(sourceNumber) ? siblings > 1
                                                                                  : siblings > 0;
}

bool SourceGroupPrompt::ShowsPrompt(int sourceNumber, int mode, int previousSource) const
{
    if (!m_session.Names().m_groupSourcePrompt) {
        return false;
    }
    switch (mode) {
    case kNewWindow:
        return CountCardSiblingWindows(sourceNumber) > 0;
    case kOtherSource:
        return WouldShareCard(previousSource, sourceNumber);
    default:
        return false;
    }
}

bool SourceGroupPrompt::PromptSourceGroupSwitch(int sourceNumber, int mode, int previousSource)
{
    if (ShowsPrompt(sourceNumber, mode, previousSource)) {
        bool turnOff = false;
        if (m_dialog && !m_dialog(m_session.Language(), mode, turnOff)) {
            return false;
        }
        m_session.Names().m_groupSourcePrompt = !turnOff;
    }
    const QString config = m_session.GetModelConfigFolder() + QStringLiteral("/Config/Config.ini");
    ProgramFolder::MakeFolderFor(config);
    ProfileIni::WriteString(
        config, QStringLiteral("Infomation"), QStringLiteral("GroupSourceSwitch"),
        m_session.Names().m_groupSourcePrompt ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}
