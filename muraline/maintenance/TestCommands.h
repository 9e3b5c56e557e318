#pragma once

#include "core/CommandScope.h"

#include <functional>

class CommandRegistry;
class FrameSender;
class LanguageText;
class LinkStatus;
class ReplyRoutes;
struct ControllerContext;

// The test tools' dialogs, which app/ provides; each must be set (MaintenanceDialogs'
// MissingSeams names an empty one as "tests.<seam>").
struct TestDialogs
{
    // Runs the test window modally in the language.
    std::function<void(int language)> testWindow;
    // Runs the serial test rig modally in the language; true when the rig opened its own port.
    std::function<bool(int language)> testSystem;
};

// The three "Test" commands: the serial test rig after the operator's confirmation, the test
// window, and the device's self-test, whose reply opens the self-test dialog. UI thread only.
class TestCommands
{
public:
    static constexpr int ID_TEST_SYSTEM = 32602;
    static constexpr int ID_TEST_DIALOG = 32775;
    static constexpr int ID_DEVICE_TEST = 32806;

    // What the context points to and the status of its channel must outlive the commands.
    TestCommands(const ControllerContext& context, const LinkStatus& status, TestDialogs dialogs);

private:
    void OnTestSystem();
    void OnDeviceTest();

    CommandRegistry& m_registry;
    const FrameSender& m_sender;
    const LanguageText& m_texts;
    ReplyRoutes& m_routes;
    const LinkStatus& m_status;
    TestDialogs m_dialogs;
    // Last: the commands go before the state their handlers use.
    CommandScope m_commands;
};
