#pragma once

#include "core/CommandScope.h"

#include <functional>

class DeviceSession;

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

    // The device session must outlive the command.
    InputCardCommand(DeviceSession& device, PanelOpener panel);

    InputCardCommand(const InputCardCommand&) = delete;
    InputCardCommand& operator=(const InputCardCommand&) = delete;

private:
    DeviceSession& m_device;
    PanelOpener m_panel;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
