/*
 * Checks the frames that carry one configured line of hex bytes through to a screen, and
 * ScreenPowerSequence, which sends such lines one per tick from an ini file. Opening reads the O
 * keys and closing the C keys. The total counts the lines left, so the next line is count - total
 * + 1. When none are left, the tick reports the end and sets the total back to the count for the
 * next run.
 */
#include "link/frames/ScreenPowerSequence.h"

#include "FrameTestSupport.h"
#include "ProfileIni.h"
#include "TestDataFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kIni = QStringLiteral("Model/Config/ScrConfig.ini");

// The numbers 2, 1 and 3 become the three bytes after the action byte. The last argument is the
// line number, which appears only in a refusal.
QString LineFrame(ScreenPowerAction action, const QString& line)
{
    return FrameBytes(BuildScreenLineFrame(action, 2, 1, 3, line, 1).text);
}

} // namespace

TEST(ScreenLineFrame, WrapsTheLineInAPassThroughFrame)
{
    // The length 11 is 17: ten bytes up to the data count, four data bytes, the sum and 0D 0A. The
    // sum 63 is the low byte of all bytes before it.
    EXPECT_EQ(LineFrame(ScreenPowerAction::Open, QStringLiteral("A1 B2 33 55")),
              QLatin1String("EA 01 81 00 11 01 02 01 03 04 A1 B2 33 55 63 0D 0A"));
    EXPECT_EQ(LineFrame(ScreenPowerAction::Close, QStringLiteral("A1 B2 33 55")),
              QLatin1String("EA 01 81 00 11 00 02 01 03 04 A1 B2 33 55 62 0D 0A"));
    // A last digit without a partner is dropped, so A1B gives one data byte.
    EXPECT_EQ(LineFrame(ScreenPowerAction::Open, QStringLiteral("A1B")),
              Sealed(QStringLiteral("EA 01 81 00 0E 01 02 01 03 01 A1")));
    EXPECT_EQ(LineFrame(ScreenPowerAction::Open, QStringLiteral("a1 b2")),
              Sealed(QStringLiteral("EA 01 81 00 0F 01 02 01 03 02 A1 B2")));
    EXPECT_EQ(LineFrame(ScreenPowerAction::Open, QString()),
              Sealed(QStringLiteral("EA 01 81 00 0D 01 02 01 03 00")));
}

TEST(ScreenLineFrame, RefusesALineThatIsNotHexadecimal)
{
    // Spaces may stand between, before and after the digits, but a tab may not.
    for (const char* line : {"A1 G2", "A1\tB2", "0x41", "A1 B2 3Z"}) {
        EXPECT_FALSE(IsScreenLineText(QLatin1String(line))) << line;
        const BuiltFrame frame =
            BuildScreenLineFrame(ScreenPowerAction::Open, 0, 1, 0, QLatin1String(line), 4);
        EXPECT_TRUE(frame.text.isEmpty()) << line;
        EXPECT_EQ(frame.refusalKey, kScreenLineHexText) << line;
        EXPECT_EQ(frame.refusalInsert, QLatin1String("4"));
    }
    EXPECT_TRUE(IsScreenLineText(QStringLiteral(" a1 B2 ")));
}

TEST(ScreenPowerSequence, SendsTheLinesInOrderThenStopsAndRearms)
{
    TestDataFolder folder;
    // Type, ScreenID and BaudRate give the bytes 02 01 03 of each frame.
    folder.Write(kIni, "[Operation]\nSwitch=1\nDelay=250\nType=2\nScreenID=1\nBaudRate=3\n"
                       "OCount=3\nOTotal=3\nOData1=01\nOData2=02 03\nOData3=04\n");
    ScreenPowerSequence sequence(folder.Path(kIni), ScreenPowerAction::Open);
    EXPECT_TRUE(sequence.MayRun());
    EXPECT_EQ(sequence.TickMilliseconds(), 250);
    const char* lines[] = {"01 01", "02 02 03", "01 04"}; // byte count, then the bytes
    for (const char* line : lines) {
        const ScreenPowerSequence::Step step = sequence.Tick();
        ASSERT_FALSE(step.finished);
        const QByteArray bytes = HexBytes(QLatin1String(line));
        // The length is 13 plus the number of data bytes, so two bytes give 0F. Only the head
        // needs toUpper, because arg writes small hex letters.
        EXPECT_EQ(FrameBytes(step.frame.text),
                  Sealed(QStringLiteral("EA 01 81 00 %1 01 02 01 03 ")
                             .arg(bytes.at(0) + 13, 2, 16, QLatin1Char('0'))
                             .toUpper() +
                         QLatin1String(line)));
    }
    EXPECT_TRUE(sequence.Tick().finished);
    EXPECT_EQ(ProfileIni::GetString(folder.Path(kIni), QStringLiteral("Operation"),
                                    QStringLiteral("OTotal")),
              QLatin1String("3"));
}

TEST(ScreenPowerSequence, ARunCutShortContinuesWhereItStopped)
{
    TestDataFolder folder;
    folder.Write(kIni, "[Operation]\nCCount=3\nCTotal=1\nCData1=11\nCData2=22\nCData3=33\n");
    ScreenPowerSequence sequence(folder.Path(kIni), ScreenPowerAction::Close);
    EXPECT_FALSE(sequence.MayRun());
    EXPECT_EQ(sequence.TickMilliseconds(), 100);
    // Tick sends even though MayRun is false, so the caller has to ask MayRun first.
    EXPECT_EQ(FrameBytes(sequence.Tick().frame.text),
              Sealed(QStringLiteral("EA 01 81 00 0E 00 00 01 00 01 33")));
    EXPECT_TRUE(sequence.Tick().finished);
}

TEST(ScreenPowerSequence, EndsOnAMissingFileOrABadCountdownAndSkipsBadLines)
{
    TestDataFolder folder;
    // The last tick writes the total, which needs the folder to exist even when the file does not.
    QDir().mkpath(QFileInfo(folder.Path(kIni)).absolutePath()); // the model's folder, no file
    ScreenPowerSequence missing(folder.Path(kIni), ScreenPowerAction::Open);
    EXPECT_TRUE(missing.Tick().finished);
    EXPECT_EQ(ProfileIni::GetString(folder.Path(kIni), QStringLiteral("Operation"),
                                    QStringLiteral("OTotal")),
              QLatin1String("0"));

    folder.Write(kIni, "[Operation]\nOCount=2\nOTotal=-5\n");
    EXPECT_TRUE(missing.Tick().finished) << "a countdown below 0 does not run forever";

    folder.Write(kIni, "[Operation]\nOCount=2\nOTotal=2\nOData1=A1 ZZ\nOData2=B2\n");
    const ScreenPowerSequence::Step bad = missing.Tick();
    EXPECT_FALSE(bad.finished);
    EXPECT_EQ(bad.frame.refusalKey, kScreenLineHexText);
    EXPECT_EQ(bad.frame.refusalInsert, QLatin1String("1"));
    EXPECT_EQ(FrameBytes(missing.Tick().frame.text),
              Sealed(QStringLiteral("EA 01 81 00 0E 01 00 01 00 01 B2")));
    EXPECT_TRUE(missing.Tick().finished);
}
