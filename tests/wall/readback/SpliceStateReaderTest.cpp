/*
 * Checks that ReadSpliceState turns the bytes of a state reply into fields for the three reply
 * forms, and gives nothing when the bytes run out. Fixture data goes through StateReply, which
 * writes a matching length and sum, and then through Read, so a test can alter the data and still
 * hand over a consistent header. The first tests compare decoded values, the parameterised one
 * cuts the data byte by byte, and the last ones raise the counts. LoggedWarnings replaces the
 * process-wide Qt message handler while a cut reply is read.
 */
#include "wall/readback/SpliceStateReader.h"

#include "SpliceReplyFixtures.h"
#include "link/protocol/ByteReader.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Callers may pass a temporary frame that is gone after their statement and look at the result
// later, so the fields have to hold their own values and not point into the frame.
std::optional<SpliceStateFields> Read(const QByteArray& frame, SpliceReplyForm form)
{
    return ReadSpliceState(ByteReader(Bytes(frame)), form);
}

// The data of a fixture without its last count bytes (the optional fields).
QString WithoutLast(const char* data, int count)
{
    // simplified() trims the ends and makes each gap a single blank, so each piece of the split is
    // one byte.
    QStringList bytes = QString::fromLatin1(data).simplified().split(QLatin1Char(' '));
    // The count must not exceed the number of bytes. The video-wall data has 97, so a count of 8
    // leaves 89.
    bytes.resize(bytes.size() - count);
    return bytes.join(QLatin1Char(' '));
}

int ByteCount(const QString& data)
{
    return static_cast<int>(data.simplified().split(QLatin1Char(' ')).size());
}

// The categories of the warnings logged while it lives.
class LoggedWarnings
{
public:
    // qInstallMessageHandler returns the handler it replaces; the destructor installs that one
    // again, so later messages go where they went before.
    LoggedWarnings() : m_previous(qInstallMessageHandler(&LoggedWarnings::Record)) {}
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    // Shared by the class because Qt takes a plain function pointer, which has no object to write
    // to. The entries outlive the object, so a test clears the list before it counts.
    static QStringList& Categories()
    {
        static QStringList categories;
        return categories;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString&)
    {
        if (type == QtWarningMsg) {
            Categories() << QString::fromLatin1(context.category);
        }
    }

    QtMessageHandler m_previous;
};

} // namespace

// Some values are sent one lower than they mean: the window bytes 00 00 are window 1, and effect
// byte 04 is effect 5. Rectangles are sent as origin and size but kept as edges.
TEST(SpliceStateReaderTest, TheVideoWallFixtureGivesItsGridWindowsSettingsAndOptions)
{
    const std::optional<SpliceStateFields> fields =
        Read(StateReply(QString::fromLatin1(kSpliceData)), SpliceReplyForm::Splice);
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->groups.size(), 1U);
    const SpliceGroupFields& grid = fields->groups[0];
    EXPECT_EQ(grid.rows, 1);
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(grid.userMode, 3);
    EXPECT_EQ(grid.outputWidth, 1920);
    EXPECT_EQ(grid.outputHeight, 1080);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{1920, 1280}));
    EXPECT_EQ(grid.rowHeights, (std::vector<int>{1080}));

    ASSERT_EQ(fields->windows.size(), 2U);
    SpliceWindowFields first;
    first.config3D = 2;
    first.sourceHigh = 0x00;
    first.sourceLow = 0x07;
    first.windowNumber = 1;
    first.layerValue = 3;
    first.frozen = true;
    first.part = true;
    // From the bytes 10 10 00 20 02 80 01 68: x without its high nibble is 16, y is 32, and the
    // size 640 x 360 gives the edges 16 + 640 = 656 and 32 + 360 = 392.
    first.crop = {16, 32, 656, 392};
    first.wallRect = {100, 50, 1060, 590};
    // Whole structs are compared, so a member not set above has to come back at its default.
    EXPECT_EQ(fields->windows[0], first);
    SpliceWindowFields second;
    second.sourceHigh = 0x01;
    second.sourceLow = 0x2C;
    second.windowNumber = 5;
    second.layerValue = 1;
    second.crop = {0, 0, 1280, 1080};
    second.wallRect = {1920, 0, 3200, 1080};
    EXPECT_EQ(fields->windows[1], second);

    const SpliceTailFields& tail = fields->tail;
    // One byte holds both rates: 53 splits into 5 for the first port and 3 for the second.
    EXPECT_EQ(tail.com1Baud, 5);
    EXPECT_EQ(tail.com2Baud, 3);
    EXPECT_EQ(tail.switchEffect, 5);
    EXPECT_EQ(tail.switchTime, 48);
    EXPECT_TRUE(tail.com2Control);
    EXPECT_EQ(tail.colourSpace, 2);
    EXPECT_EQ(tail.cells,
              (std::vector<SpliceCellColour>{{{0x80, 0x81, 0x82}, {0x40, 0x41, 0x42}},
                                             {{0x10, 0x20, 0x30}, {0x7F, 0x7E, 0x7D}}}));
    EXPECT_EQ(tail.optionFlags, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(tail.outputSync, (std::array<int, 2>{5, 6}));
    EXPECT_EQ(tail.userModeSaved, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(tail.thirdOutputSync);
}

TEST(SpliceStateReaderTest, TheSeparationFixtureGivesBothGroupsThePortMapAndTheWindows)
{
    const std::optional<SpliceStateFields> fields =
        Read(StateReply(QString::fromLatin1(kSeparationData)), SpliceReplyForm::Separation);
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->groups.size(), 2U);
    EXPECT_EQ(fields->groups[0].closing1, 0x0A);
    EXPECT_EQ(fields->groups[0].closing2, 0x0B);
    EXPECT_EQ(fields->groups[0].columnWidths, (std::vector<int>{1920, 1280}));
    EXPECT_EQ(fields->groups[1].rows, 2);
    EXPECT_EQ(fields->groups[1].outputWidth, 1280);
    EXPECT_EQ(fields->groups[1].outputHeight, 720);
    EXPECT_EQ(fields->groups[1].rowHeights, (std::vector<int>{720, 480}));
    EXPECT_FALSE(fields->groups[1].timing);
    // Ports are sent from 0, so the bytes 00 01 03 02 become 1, 2, 4, 3. There is one for each
    // cell of both groups: 1 x 2 + 2 x 1 = 4.
    EXPECT_EQ(fields->portMap, (std::vector<int>{1, 2, 4, 3}));
    ASSERT_EQ(fields->windows.size(), 2U);
    // The nibble counts groups from 0, so 1 is the second group; the rebuild turns it into wall
    // number 2.
    EXPECT_EQ(fields->windows[0].groupNibble, 1);
    EXPECT_EQ(fields->windows[0].sourceLow, 3);
    EXPECT_EQ(fields->windows[0].windowNumber, 3);
    EXPECT_TRUE(fields->windows[0].frozen);
    EXPECT_EQ(fields->windows[1].config3D, 3);
    EXPECT_EQ(fields->windows[1].crop, (IntRect{100, 50, 612, 306}));
    EXPECT_EQ(fields->windows[1].wallRect, (IntRect{2000, 0, 3200, 1080}));
    EXPECT_EQ(fields->tail.cells.size(), 4U);
    // Cells run on across the groups: index 3 is the second cell of group 2, and the last three of
    // its six bytes are the contrast.
    EXPECT_EQ(fields->tail.cells[3].contrast, (std::array<int, 3>{0x34, 0x35, 0x36}));
    EXPECT_FALSE(fields->tail.com2Control);
    // The 101 form has no optional fields.
    EXPECT_FALSE(fields->tail.outputSync);
}

TEST(SpliceStateReaderTest, TheSeparation106FixtureGivesTheTimingAndTheThirdOutputSync)
{
    const std::optional<SpliceStateFields> fields =
        Read(StateReply(QString::fromLatin1(kSeparation106Data)), SpliceReplyForm::Separation106);
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->groups.size(), 1U);
    const SpliceGroupFields& group = fields->groups[0];
    EXPECT_EQ(group.refreshIndex, 1);
    EXPECT_EQ(group.lcdMode, 1);
    EXPECT_EQ(group.userMode, 4);
    // The reply sends porches and sync before the size, while the block starts each direction with
    // the size. The clock takes three bytes, 02 44 8C: 2 x 65536 + 17548 = 148620.
    EXPECT_EQ(group.timing, (TimingBlock{1920, 88, 44, 148, 1080, 4, 5, 36, 1, 0, 148620}));
    EXPECT_EQ(group.columnWidths, (std::vector<int>{1920, 960}));
    EXPECT_EQ(fields->portMap, (std::vector<int>{6, 5}));
    ASSERT_EQ(fields->windows.size(), 2U);
    // Both source bytes are handed on undecoded; the rebuild gets source group 9 from the same
    // pair.
    EXPECT_EQ(fields->windows[1].sourceHigh, 0x21);
    EXPECT_EQ(fields->windows[1].sourceLow, 0x10);
    EXPECT_EQ(fields->tail.outputSync, (std::array<int, 2>{7, 8}));
    EXPECT_EQ(fields->tail.userModeSaved, (std::vector<bool>{false, true}));
    EXPECT_EQ(fields->tail.thirdOutputSync, 9);
}

namespace {

struct Fixture
{
    const char* name;
    const char* data;
    SpliceReplyForm form;
    int optionalBytes; // at the end, read only while present
};

const Fixture kFixtures[] = {
    {"VideoWall", kSpliceData, SpliceReplyForm::Splice, 8},
    {"Separation", kSeparationData, SpliceReplyForm::Separation, 0},
    {"Separation106", kSeparation106Data, SpliceReplyForm::Separation106, 9},
};

void PrintTo(const Fixture& row, std::ostream* out)
{
    *out << row.name;
}

class SpliceTruncationTest : public testing::TestWithParam<Fixture>
{};

} // namespace

// Every cut before the end of what the counts promise drops the reply; a reply that ends right
// after its per-cell block is whole and carries no optional field.
TEST_P(SpliceTruncationTest, AReplyShorterThanItsCountsIsDropped)
{
    const Fixture& fixture = GetParam();
    const QString whole = WithoutLast(fixture.data, fixture.optionalBytes);
    const int count = ByteCount(whole);
    // For the video wall this makes 89 cuts, the last leaving only the header, sum and CR LF. Each
    // frame carries its own correct length, so only the counts inside the data show that something
    // is missing.
    for (int cut = 1; cut <= count; ++cut) {
        const LoggedWarnings warnings;
        LoggedWarnings::Categories().clear();
        EXPECT_FALSE(
            Read(StateReply(WithoutLast(fixture.data, fixture.optionalBytes + cut)), fixture.form))
            << cut << " bytes short";
        // Exactly one warning is expected: a second one, or one of another category, fails just as
        // silence does.
        EXPECT_EQ(LoggedWarnings::Categories(), QStringList{QStringLiteral("muraline.link")})
            << cut << " bytes short";
    }
    const std::optional<SpliceStateFields> bare = Read(StateReply(whole), fixture.form);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->tail.optionFlags);
    EXPECT_FALSE(bare->tail.outputSync);
    EXPECT_FALSE(bare->tail.userModeSaved);
    EXPECT_FALSE(bare->tail.thirdOutputSync);

    // The length field promising more than was received counts what was received.
    QByteArray cutShort = StateReply(QString::fromLatin1(fixture.data));
    // Takes off the sum and CR LF, the optional fields and one byte of the last cell; the trailer
    // is then put back. For the video wall the length field still says 105 while 96 bytes are
    // there.
    cutShort.chop(3 + fixture.optionalBytes + 1);
    // The explicit size is needed because the text starts with a zero byte, where a plain C string
    // would end.
    cutShort.append("\x00\r\n", 3);
    EXPECT_FALSE(Read(cutShort, fixture.form));
}

INSTANTIATE_TEST_SUITE_P(Forms, SpliceTruncationTest, testing::ValuesIn(kFixtures),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SpliceStateReaderTest, CountsBeyondTheFrameDropTheReply)
{
    // The video-wall fixture with 65535 windows, 255 x 255 cells; the separation ones with 255
    // groups.
    QString windows = QString::fromLatin1(kSpliceData);
    // Each byte takes three characters, so character 21 starts the eighth byte, the window count.
    // StateReply still writes a matching length; only the count is out of step, as 65535 windows
    // of 28 bytes would need 1834980 bytes.
    windows.replace(21, 5, QStringLiteral("FF FF"));
    QString grid = QString::fromLatin1(kSpliceData);
    grid.replace(0, 5, QStringLiteral("FF FF"));
    QString groups = QString::fromLatin1(kSeparationData);
    groups.replace(0, 2, QStringLiteral("FF"));
    QString groups106 = QString::fromLatin1(kSeparation106Data);
    groups106.replace(0, 2, QStringLiteral("FF"));
    EXPECT_FALSE(Read(StateReply(windows), SpliceReplyForm::Splice));
    EXPECT_FALSE(Read(StateReply(grid), SpliceReplyForm::Splice));
    EXPECT_FALSE(Read(StateReply(groups), SpliceReplyForm::Separation));
    EXPECT_FALSE(Read(StateReply(groups106), SpliceReplyForm::Separation106));
    // No length at all.
    EXPECT_FALSE(Read(QByteArray::fromHex("EA0105"), SpliceReplyForm::Splice));
}

TEST(SpliceStateReaderTest, ASavedFlagCountAbove200ReadsOnly200Flags)
{
    // Keeps the option flags and sync values, drops the old count with its three flags, and gives
    // FA, a count of 250. All 250 flags follow, so the limit of 200 ends the reading and not the
    // end of the frame.
    QString data = WithoutLast(kSpliceData, 4) + QStringLiteral(" FA");
    for (int j = 0; j < 250; ++j) {
        data += j % 2 == 0 ? QStringLiteral(" 01") : QStringLiteral(" 00");
    }
    const std::optional<SpliceStateFields> fields = Read(StateReply(data), SpliceReplyForm::Splice);
    ASSERT_TRUE(fields);
    ASSERT_TRUE(fields->tail.userModeSaved);
    ASSERT_EQ(fields->tail.userModeSaved->size(), 200U);
    EXPECT_TRUE(fields->tail.userModeSaved->front());
    // The flags alternate from true at index 0, so index 199, the last one kept, is false.
    EXPECT_FALSE(fields->tail.userModeSaved->back());
}
