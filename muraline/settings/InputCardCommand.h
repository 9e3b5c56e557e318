#pragma once

#include "core/CommandScope.h"

#include <functional>

class LanguageText;
struct ControllerContext;

// "Input Card" (32776): shows the input card's panel modally in the session's language and does
// nothing else. Its caption comes from the ribbon caption table. Registered in the session's
// command registry for the command's lifetime; an empty panel opener leaves it unregistered. UI
// thread only.
class InputCardCommand
{
public:
    static constexpr int ID_INPUT_CARD = 32776;
    static constexpr int kInputCardCaption = 10;

    using PanelOpener = std::function<void(int language)>;

    // What the context points to must outlive the command.
    InputCardCommand(const ControllerContext& context, PanelOpener panel);

    InputCardCommand(const InputCardCommand&) = delete;
    InputCardCommand& operator=(const InputCardCommand&) = delete;

private:
    const LanguageText& m_texts;
    PanelOpener m_panel;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
