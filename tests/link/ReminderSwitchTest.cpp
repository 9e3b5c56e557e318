/*
 * Checks the switch that turns the connection reminder on or off, which is held in memory and
 * stored in each model folder's Config.ini. Reading takes the state from the file, and turning
 * over reads the file, inverts it and writes it back.
 */
#include "link/session/ReminderSwitch.h"

#include "ProfileIni.h"
#include "TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

QByteArray ReminderFile(const QByteArray& value)
{
    // The section name must keep this spelling, because the switch looks the value up under it.
    return "[Infomation]\nConnectStateSwitch=" + value + "\n";
}

TEST(ReminderSwitch, IsReadFromTheModelsConfigFile)
{
    struct Case
    {
        const char* name;
        const char* value; // null: no file
        bool reminder;
    };
    // Only 0 switches the reminder off; a missing file or an empty value leaves it on.
    const Case cases[] = {
        {"no Config.ini", nullptr, true},
        {"switched off", "0", false},
        {"any other number", "5", true},
        {"empty value", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataFolder folder;
        if (c.value != nullptr) {
            folder.Write(QStringLiteral("713/Config/Config.ini"), ReminderFile(c.value));
        }
        // The switch starts the other way round.
        folder.Write(QStringLiteral("other/Config/Config.ini"),
                     ReminderFile(c.reminder ? "0" : "1"));
        ReminderSwitch reminder;
        reminder.ReadFrom(folder.Path(QStringLiteral("other")));
        // Starting from the opposite state proves that the second read sets the switch, even where
        // there is no file.
        ASSERT_NE(reminder.IsOn(), c.reminder);
        reminder.ReadFrom(folder.Path(QStringLiteral("713")));
        EXPECT_EQ(reminder.IsOn(), c.reminder);
    }
}

// The command turns over what the file says now, not what was read at the last reset, and stores
// it, making the model's folder where it is missing.
TEST(ReminderSwitch, TurningOverFollowsTheFileAndStoresTheNewState)
{
    TestDataFolder folder;
    const QString model = folder.Path(QStringLiteral("713"));
    const QString file = model + QStringLiteral("/Config/Config.ini");
    const auto stored = [&file] {
        // The -1 tells a value that was not stored from a stored 0 or 1.
        return ProfileIni::GetInt(file, QStringLiteral("Infomation"),
                                  QStringLiteral("ConnectStateSwitch"), -1);
    };
    ReminderSwitch reminder;
    // With no file the state counts as on, so the first turn switches it off.
    reminder.TurnOver(model);
    EXPECT_FALSE(reminder.IsOn());
    EXPECT_EQ(stored(), 0);

    folder.Write(QStringLiteral("713/Config/Config.ini"), ReminderFile("0"));
    reminder.ReadFrom(model);
    ASSERT_FALSE(reminder.IsOn());
    // The file now says on while the switch still holds off; inverting the held state would give
    // on, not off.
    folder.Write(QStringLiteral("713/Config/Config.ini"), ReminderFile("1"));
    reminder.TurnOver(model);
    EXPECT_FALSE(reminder.IsOn());
    EXPECT_EQ(stored(), 0);
    reminder.TurnOver(model);
    EXPECT_TRUE(reminder.IsOn());
    EXPECT_EQ(stored(), 1);
}

} // namespace
