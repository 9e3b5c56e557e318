#include "settings/ScreenOperationFile.h"

#include "FrameTestSupport.h"
#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "link/frames/ScreenPowerSequence.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kIni = QStringLiteral("Model/Config/ScrConfig.ini");

QString Key(const TestDataFolder& folder, const char* key)
{
    return ProfileIni::GetString(folder.Path(kIni), QStringLiteral("Operation"), QLatin1String(key),
                                 QStringLiteral("<none>"));
}

} // namespace

// Each line must be whole hexadecimal byte pairs on its own: the parity of the whole text would
// pass three digits and one digit on two lines, and the device would get half bytes.
TEST(ScreenOperationFile, ChecksEveryLineForWholeBytePairs)
{
    struct Case
    {
        const char* text;
        std::optional<int> badLine;
    };
    const Case cases[] = {
        {"A1 B2 33 55", std::nullopt},
        {"a1b2\r\n\r\n  \r\nFF 00\r\n", std::nullopt},
        {"", std::nullopt},
        {"A1B", 1},
        {"A1B\r\nC", 1},
        {"A1 B2\nC3 4", 2},
        {"A1 G2", 1},
        {"A1\tB2", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenOperationFile::FirstBadLine(QString::fromLatin1(c.text)), c.badLine)
            << c.text;
    }
}

// Saving replaces the section: blank lines drop out and the numbering closes up, the lines stay
// as typed, and counts and countdowns are the lines written; loading gives each line back with
// its line break.
TEST(ScreenOperationFile, SavesTheListsAsTypedAndLoadsThemBack)
{
    TestDataFolder folder;
    // A model folder that does not exist yet is made.
    EXPECT_TRUE(ScreenOperationFile::Save(folder.Path(QStringLiteral("New/Config/ScrConfig.ini")),
                                          ScreenOperationSettings{}));
    folder.Write(kIni, "[Operation]\nOData7=stale\nOTotal=1\n[Other]\nKeep=1\n");
    ScreenOperationSettings settings;
    settings.type = 1;
    settings.baudIndex = 3;
    settings.screenIdOrder = 4;
    settings.switchOn = true;
    settings.delay = QStringLiteral("0250");
    settings.openText = QStringLiteral("A1 B2 33 55\r\n\r\n   \r\n10 20");
    settings.closeText = QStringLiteral("\nFE\n");
    ASSERT_TRUE(ScreenOperationFile::Save(folder.Path(kIni), settings));
    EXPECT_EQ(Key(folder, "OData1"), QStringLiteral("A1 B2 33 55"));
    EXPECT_EQ(Key(folder, "OData2"), QStringLiteral("10 20"));
    EXPECT_EQ(Key(folder, "OData7"), QStringLiteral("<none>"));
    EXPECT_EQ(Key(folder, "OCount"), QStringLiteral("2"));
    EXPECT_EQ(Key(folder, "OTotal"), QStringLiteral("2"));
    EXPECT_EQ(Key(folder, "CData1"), QStringLiteral("FE"));
    EXPECT_EQ(Key(folder, "CTotal"), QStringLiteral("1"));
    EXPECT_EQ(Key(folder, "Delay"), QStringLiteral("0250"));
    EXPECT_EQ(
        ProfileIni::GetInt(folder.Path(kIni), QStringLiteral("Other"), QStringLiteral("Keep"), 0),
        1);

    const ScreenOperationSettings loaded = ScreenOperationFile::Load(folder.Path(kIni));
    EXPECT_EQ(loaded.type, 1);
    EXPECT_EQ(loaded.baudIndex, 3);
    EXPECT_EQ(loaded.screenIdOrder, 4);
    EXPECT_TRUE(loaded.switchOn);
    EXPECT_EQ(loaded.delay, QStringLiteral("0250"));
    EXPECT_EQ(loaded.openText, QStringLiteral("A1 B2 33 55\r\n10 20\r\n"));
    EXPECT_EQ(loaded.closeText, QStringLiteral("FE\r\n"));
}

TEST(ScreenOperationFile, MissingFileGivesTheDefaultsAndAnUnwritableOneFails)
{
    TestDataFolder folder;
    const ScreenOperationSettings loaded = ScreenOperationFile::Load(folder.Path(kIni));
    EXPECT_EQ(loaded.type, 0);
    EXPECT_EQ(loaded.screenIdOrder, 1);
    EXPECT_FALSE(loaded.switchOn);
    EXPECT_EQ(loaded.delay, QStringLiteral("100"));
    EXPECT_TRUE(loaded.openText.isEmpty());

    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(QDir().mkpath(folder.Path(kIni)));
    EXPECT_FALSE(ScreenOperationFile::Save(folder.Path(kIni), ScreenOperationSettings{}));
}

// A saved line as the sequence sends it: type 1, order 1, baud index 0.
TEST(ScreenOperationFile, ASavedLineGoesOutInThePassThroughFrame)
{
    const BuiltFrame frame =
        BuildScreenLineFrame(ScreenPowerAction::Open, 1, 1, 0, QStringLiteral("A1 B2 33 55"), 1);
    ASSERT_FALSE(frame.IsRefused());
    const QString bytes = QStringLiteral("EA 01 81 00 11 01 01 01 00 04 A1 B2 33 55");
    unsigned sum = 0;
    for (const QString& byte : bytes.split(u' ')) {
        sum += byte.toUInt(nullptr, 16);
    }
    EXPECT_EQ(sum & 0xFF, 0x5FU);
    EXPECT_EQ(FrameBytes(frame.text), bytes + QStringLiteral(" 5F 0D 0A"));
}
