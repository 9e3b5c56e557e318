#include "commands/CommandRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr int kPlain = 10;   // a handler, no state
constexpr int kStated = 20;  // a handler and a state
constexpr int kRemoved = 30; // registered, then removed
constexpr int kUnknown = 99; // never registered

struct DispatchCase
{
    const char* name;
    int command;
    bool handled;
    // The handler expected to run: 'p' (plain), 's' (stated), or 0 for none.
    char ran;
    std::optional<CommandState> state;
};

// The registry after the program's start: a second registration of kPlain, with a handler of its
// own, was refused.
class CommandRegistryTest : public testing::TestWithParam<DispatchCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_registry.Register(kPlain, Recorder('p')));
        ASSERT_TRUE(m_registry.Register(kStated, Recorder('s'), [](int command) {
            return CommandState{false, true, QStringLiteral("Caption %1").arg(command)};
        }));
        ASSERT_FALSE(
            m_registry.Register(kPlain, Recorder('x'), [](int) { return CommandState{}; }));
        ASSERT_TRUE(m_registry.Register(kRemoved, Recorder('r')));
        m_registry.Unregister(kRemoved);
        QObject::connect(&m_registry, &CommandRegistry::StateChanged, [this] { ++m_changes; });
    }

    CommandRegistry::Handler Recorder(char tag)
    {
        return [this, tag](int command) {
            m_runs.emplace_back(tag, command);
        };
    }

    CommandRegistry m_registry;
    std::vector<std::pair<char, int>> m_runs;
    int m_changes = 0;
};

} // namespace

TEST_P(CommandRegistryTest, DispatchRunsTheFirstHandlerAndStatesComeFromTheProvider)
{
    const DispatchCase& row = GetParam();
    EXPECT_EQ(m_registry.Dispatch(row.command), row.handled);
    EXPECT_EQ(m_registry.IsRegistered(row.command), row.handled);
    if (row.ran != 0) {
        EXPECT_EQ(m_runs, (std::vector<std::pair<char, int>>{{row.ran, row.command}}));
    } else {
        EXPECT_TRUE(m_runs.empty());
    }
    // States may change with any command that ran, and with no other.
    EXPECT_EQ(m_changes, row.handled ? 1 : 0);
    EXPECT_EQ(m_registry.State(row.command), row.state);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRegistryTest,
    testing::Values(
        DispatchCase{"HandlerWithoutState", kPlain, true, 'p', std::nullopt},
        DispatchCase{"HandlerWithState", kStated, true, 's',
                     CommandState{false, true, QStringLiteral("Caption 20")}},
        // A command nobody handles shows disabled.
        DispatchCase{"Unregistered", kRemoved, false, 0, CommandState{false, false, std::nullopt}},
        DispatchCase{"Unknown", kUnknown, false, 0, CommandState{false, false, std::nullopt}}),
    [](const testing::TestParamInfo<DispatchCase>& row) { return std::string(row.param.name); });

TEST(CommandRegistryRules, AnEmptyHandlerIsRefused)
{
    CommandRegistry registry;
    EXPECT_FALSE(registry.Register(1, {}));
    EXPECT_FALSE(registry.IsRegistered(1));
    EXPECT_TRUE(registry.Register(1, [](int) {}));
}

// The state is asked when the ribbon refreshes, so it follows what the provider reads then.
TEST(CommandRegistryRules, TheStateIsReadWhenAskedAndAChangeWithoutACommandIsAnnounced)
{
    CommandRegistry registry;
    bool connected = false;
    registry.Register(
        5, [](int) {},
        [&connected](int) {
            return CommandState{!connected, false, std::nullopt};
        });
    int changes = 0;
    QObject::connect(&registry, &CommandRegistry::StateChanged, [&changes] { ++changes; });

    EXPECT_TRUE(registry.State(5)->enabled);
    connected = true;
    registry.NotifyStateChanged();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(registry.State(5)->enabled);
}

// A part that goes while its own command runs removes its commands from inside the handler.
TEST(CommandRegistryRules, AHandlerThatRemovesItsOwnCommandRunsToItsEnd)
{
    CommandRegistry registry;
    std::vector<int> seen;
    registry.Register(7, [&registry, &seen](int command) {
        registry.Unregister(command);
        seen.push_back(command);
    });
    EXPECT_TRUE(registry.Dispatch(7));
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_FALSE(registry.Dispatch(7));
}
