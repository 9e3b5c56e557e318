/*
 * Turns an input command into an input number, keeps it in the shared SourceChoice and, while the
 * link is open, sends the device the code for it. The state query reads the same choice back, and
 * where the model normalises the selection it stores the corrected choice first, so asking for a
 * state can change the selection.
 */
#include "wall/commands/InputSelectCommands.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "link/frames/SwitchFrames.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "wall/api/SourceChoice.h"
#include "wall/commands/LayerSender.h"
#include "wall/model/InputPaneUse.h"
#include "wall/model/WallState.h"

#include <optional>

namespace {

// The output-port items' captions, in the caption table from item 13 on.
constexpr int kFirstPortItem = 13;
// Item 13 reads caption 140, item 14 caption 141 and item 15 caption 142.
constexpr int kFirstPortCaption = 140;

bool NormalisesSelection(const CurrentDevice& device)
{
    // InputState relies on the null check here: it uses the model object without testing it again.
    return device.Kind() == DeviceKind::Processor && device.Model() != 23 && device.Model() != 27 &&
           device.ModelObject() != nullptr;
}

} // namespace

InputSelectCommands::InputSelectCommands(const ControllerContext& context, SourceChoice& choice,
                                         const WallState& wall, LayerSender& sender)
    : m_texts(context.texts), m_profile(context.device), m_choice(choice), m_wall(wall),
      m_sender(sender)
{}

void InputSelectCommands::OnInputSelect(int command)
{
    if (command < ID_FIRST_INPUT || command > ID_LAST_INPUT) {
        return;
    }
    const int input = command - ID_FIRST_INPUT + 1;
    // Stored before the link check, so the choice holds even when nothing can be sent.
    m_choice.SetInputSelect(input);
    if (!m_sender.LinkOpen()) {
        return;
    }
    const DeviceType_State* model = m_profile.ModelObject();
    // Without a model object the input number itself serves as the code.
    const int code = model != nullptr ? model->InputToSourceCode(input) : input;
    m_sender.Send(BuildInputSelectFrame(m_profile.Kind(), m_profile.Model(), code));
}

CommandState InputSelectCommands::InputState(int command)
{
    const int item = command - ID_FIRST_INPUT + 1;
    bool enabled = true;
    if (NormalisesSelection(m_profile)) {
        std::array<int, kInputPaneInputs> flags =
            InputsInUse(*m_wall.m_pWindowList, m_profile.Kind());
        m_choice.SetInputSelect(
            m_profile.ModelObject()->NormalizeInputSelection(m_choice.InputSelect(), flags));
        if (item >= 1 && item < kFirstPortItem) {
            // The flags count from 0, so item 12 reads flags[11]; items from 13 on stay enabled.
            enabled = flags[std::size_t(item - 1)] != 0;
        }
    }
    std::optional<QString> caption;
    if (item >= kFirstPortItem && item <= kInputPaneInputs) {
        const QString& text = m_texts.Caption(kFirstPortCaption + item - kFirstPortItem);
        if (!text.isEmpty()) {
            caption = text;
        }
    }
    return {enabled, m_choice.InputSelect() == item, caption};
}
