#include "wall/commands/InputSelectCommands.h"

#include "link/frames/SwitchFrames.h"
#include "wall/commands/LayerSender.h"
#include "wall/model/InputPaneUse.h"
#include "wall/session/ViewSession.h"

#include <optional>

namespace {

// The output-port items' captions, in the caption table from item 13 on.
constexpr int kFirstPortItem = 13;
constexpr int kFirstPortCaption = 140;

bool NormalisesSelection(const ViewSession& session)
{
    const DeviceStateMirror& state = session.Link().m_state;
    return state.m_deviceKind == DeviceKind::Processor && state.m_modelCode != 23 &&
           state.m_modelCode != 27 && session.DeviceType() != nullptr;
}

} // namespace

InputSelectCommands::InputSelectCommands(ViewSession& session, LayerSender& sender)
    : m_session(session), m_sender(sender)
{}

void InputSelectCommands::OnInputSelect(int command)
{
    if (command < ID_FIRST_INPUT || command > ID_LAST_INPUT) {
        return;
    }
    const int input = command - ID_FIRST_INPUT + 1;
    DeviceStateMirror& state = m_session.Link().m_state;
    state.m_inputSelect = input;
    if (!m_sender.LinkOpen()) {
        return;
    }
    const DeviceType_State* model = m_session.DeviceType();
    const int code = model != nullptr ? model->InputToSourceCode(input) : input;
    m_sender.Send(BuildInputSelectFrame(state.m_deviceKind, state.m_modelCode, code));
}

CommandState InputSelectCommands::InputState(int command)
{
    const int item = command - ID_FIRST_INPUT + 1;
    DeviceStateMirror& state = m_session.Link().m_state;
    bool enabled = true;
    if (NormalisesSelection(m_session)) {
        std::array<int, kInputPaneInputs> flags =
            InputsInUse(*m_session.Wall().m_pWindowList, state.m_deviceKind);
        state.m_inputSelect =
            m_session.DeviceType()->NormalizeInputSelection(state.m_inputSelect, flags);
        if (item >= 1 && item < kFirstPortItem) {
            enabled = flags[std::size_t(item - 1)] != 0;
        }
    }
    std::optional<QString> caption;
    if (item >= kFirstPortItem && item <= kInputPaneInputs) {
        const QString& text = m_session.Texts().Caption(kFirstPortCaption + item - kFirstPortItem);
        if (!text.isEmpty()) {
            caption = text;
        }
    }
    return {enabled, state.m_inputSelect == item, caption};
}
