#include "wall/commands/WindowEffectCommands.h"

#include "shell/language/LanguageText.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/model/CRectangle.h"

#include <algorithm>
#include <cstdint>

namespace {

// One effect: its command, its dialog, the attributes it edits (the transparency's off flag is
// carried unchanged) and the range of its value.
struct EffectRow
{
    int command;
    EffectDialog WindowDialogs::*dialog;
    std::int32_t WindowAttributes::*value;
    std::uint8_t WindowAttributes::*off;
    int minimum;
    int maximum;
};

constexpr EffectRow kEffects[] = {
    {WindowEffectCommands::ID_TRANSPARENCY, &WindowDialogs::transparency,
     &WindowAttributes::transparency, nullptr, 0, 100},
    {WindowEffectCommands::ID_EDGE_FEATHER, &WindowDialogs::edgeFeather,
     &WindowAttributes::edgeFeather, &WindowAttributes::edgeFeatherOff, 1, 30},
    {WindowEffectCommands::ID_MATTING, &WindowDialogs::matting, &WindowAttributes::maxMatting,
     &WindowAttributes::mattingOff, 0, 127},
};

const EffectRow* RowOf(int command)
{
    const auto found =
        std::find_if(std::begin(kEffects), std::end(kEffects),
                     [command](const EffectRow& row) { return row.command == command; });
    return found != std::end(kEffects) ? &*found : nullptr;
}

// The typed text as a number, kept within the range: a text that is no number counts as 0, as
// the device's own console reads it.
int ValueOf(const QString& text, const EffectRow& row)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return std::clamp(ok ? value : 0, row.minimum, row.maximum);
}

} // namespace

WindowEffectCommands::WindowEffectCommands(SelectedWindowSteps& steps, const LanguageText& texts,
                                           const WindowDialogs& dialogs)
    : m_steps(steps), m_texts(texts), m_dialogs(dialogs)
{}

std::optional<EffectDialogValues> AskWindowEffect(int command, const WindowAttributes& attributes,
                                                  int language, const WindowDialogs& dialogs)
{
    const EffectRow* row = RowOf(command);
    if (row == nullptr || !(dialogs.*row->dialog)) {
        return std::nullopt;
    }
    EffectDialogValues shown{QString::number(attributes.*row->value), 0};
    if (row->off != nullptr) {
        shown.radio = attributes.*row->off != 0 ? 1 : 0;
    }
    return (dialogs.*row->dialog)(language, shown);
}

void TakeWindowEffect(int command, const EffectDialogValues& answer, WindowAttributes& attributes)
{
    const EffectRow* row = RowOf(command);
    if (row == nullptr) {
        return;
    }
    attributes.*row->value = ValueOf(answer.text, *row);
    if (row->off != nullptr) {
        attributes.*row->off = answer.radio == 1 ? 1 : 0;
    }
}

void WindowEffectCommands::OnWindowEffect(int command)
{
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr) {
        return;
    }
    const std::optional<EffectDialogValues> answer =
        AskWindowEffect(command, window->GetAttributes(), m_texts.Language(), m_dialogs);
    // The dialog ran an event loop: the window may have gone meanwhile.
    if (!answer || !m_steps.IsListed(window)) {
        return;
    }
    WindowAttributes attributes = window->GetAttributes();
    TakeWindowEffect(command, *answer, attributes);
    m_steps.TellDevice(m_steps.Replace(*window, attributes));
}
