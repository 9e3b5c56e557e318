/*
 * Registers the command that opens the input card's panel; the language and the caption are read
 * at each call, so both follow a change of language.
 */
#include "settings/InputCardCommand.h"

#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "shell/language/LanguageText.h"

InputCardCommand::InputCardCommand(const ControllerContext& context, PanelOpener panel)
    : m_texts(context.texts), m_panel(std::move(panel)), m_commands(context.commands)
{
    if (!m_panel) {
        return;
    }
    m_commands.Add(
        ID_INPUT_CARD, [this](int) { m_panel(m_texts.Language()); },
        [this](int) { return CaptionedState(m_texts.Caption(kInputCardCaption)); });
    m_commands.NotifyStateChanged();
}
