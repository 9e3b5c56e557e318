/*
 * Decides whether giving a window a source would put two inputs of one input card on the wall, and
 * asks the operator before that happens. The decision runs from the prompt switch in the names,
 * through the mode, to counts taken from the window list. The answer either stops the caller's
 * command or lets it go on, and in the second case the switch is also written to the model's
 * configuration file.
 */
#include "wall/commands/SourceGroupPrompt.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "core/CurrentDevice.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "wall/model/ViewNames.h"
#include "wall/model/WallState.h"

SourceGroupPrompt::SourceGroupPrompt(const LanguageText& texts, const CurrentDevice& profile,
                                     const WallState& wall, ViewNames& names,
                                     SourceGroupPromptDialog dialog)
    : m_texts(texts), m_profile(profile), m_wall(wall), m_names(names), m_dialog(std::move(dialog))
{}

int SourceGroupPrompt::CountCardSiblingWindows(int sourceNumber) const
{
    const DeviceType_State* model = m_profile.ModelObject();
    if (m_profile.Kind() != DeviceKind::Processor || model == nullptr) {
        return 0;
    }
    const int card = model->InputToCard(sourceNumber);
    int count = 0;
    for (const auto& window : *m_wall.m_pWindowList) {
        const int source = window->GetSource().sourceNumber;
        // The count is of windows, not of distinct inputs: with visible windows on inputs 1, 2 and
        // 2 of one card, asking for input 1 gives 2.
        if (!window->IsHidden() && source != sourceNumber && model->InputToCard(source) == card) {
            ++count;
        }
    }
    return count;
}

bool SourceGroupPrompt::WouldShareCard(int previousSource, int sourceNumber) const
{
    const DeviceType_State* model = m_profile.ModelObject();
    if (m_profile.Kind() != DeviceKind::Processor || model == nullptr) {
        return false;
    }
    // A visible window going from input 1 to input 2 of one card is itself counted here, so 1
    // means it stands alone and 2 means another window shares the card.
    const int siblings = CountCardSiblingWindows(sourceNumber);
    // On the same card the window being switched is one of the siblings counted.
    return model->InputToCard(previousSource) == model->InputToCard(sourceNumber) ? siblings > 1
                                                                                  : siblings > 0;
}

bool SourceGroupPrompt::ShowsPrompt(int sourceNumber, int mode, int previousSource) const
{
    if (!m_names.m_groupSourcePrompt) {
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
        // A cancel returns before the switch or the file is touched, so a ticked box is dropped
        // with it.
        if (m_dialog && !m_dialog(m_texts.Language(), mode, turnOff)) {
            return false;
        }
        m_names.m_groupSourcePrompt = !turnOff;
    }
    const QString config = m_profile.ModelConfigFolder() + QStringLiteral("/Config/Config.ini");
    ProgramFolder::MakeFolderFor(config);
    ProfileIni::WriteString(
        config, QStringLiteral("Infomation"), QStringLiteral("GroupSourceSwitch"),
        m_names.m_groupSourcePrompt ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}
