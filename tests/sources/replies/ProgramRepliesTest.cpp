/*
 * Checks how the program table, the current program and the program list are decoded from raw
 * frames. The fixture registers the handlers with a recording view, and a test dispatches a frame
 * and reads what the view was given. The view is filled during the dispatch, so no event
 * processing is needed in between. Malformed frames must not reach the view at all. Names come in
 * two encodings: two-byte pairs in the first two replies, a mix of single bytes and pairs in the
 * list.
 */
#include "sources/replies/ProgramReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace {

// Records what the replies hand the view.
class RecordingProgramView : public ProgramReplyView
{
public:
    void TakeProgramTable(const ProgramTable& table) override { tables.push_back(table); }
    void TakeCurrentProgram(const CurrentProgram& program) override { currents.push_back(program); }
    void AddProgramList(const ProgramList& list) override { lists.push_back(list); }

    std::vector<ProgramTable> tables;
    std::vector<CurrentProgram> currents;
    std::vector<ProgramList> lists;
};

class ProgramRepliesTest : public testing::Test
{
protected:
    // Registration belongs in the body: m_view is declared last and exists only once all members
    // are initialized.
    ProgramRepliesTest() { RegisterProgramReplies(m_dispatcher, m_view); }

    void Dispatch(const char* hex)
    {
        // The bytes go out exactly as written, so a test frame has to spell out its own last three
        // bytes.
        const QByteArray frame = HexBytes(QLatin1String(hex));
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    // Looks at all three records, so a broken reply handed over as another kind is caught too.
    bool NothingTaken() const
    {
        return m_view->tables.empty() && m_view->currents.empty() && m_view->lists.empty();
    }

    SettableDevice m_device;
    ReplyDispatcher m_dispatcher{m_device};
    std::shared_ptr<RecordingProgramView> m_view = std::make_shared<RecordingProgramView>();
};

// The character that GB2312 assigns to the pair B0 A1.
const QString kGbB0A1 = QString(QChar(0x554A));

TEST_F(ProgramRepliesTest, TheTableNamesItsEntriesAndTheCurrentOne)
{
    // An entry's length counts its number and length bytes as well: 06 is those two plus two
    // pairs, "AB".
    Dispatch("EA 01 AA 00 15 02 07 00 05 06 00 41 00 42 07 04 00 43 00 0D 0A");

    ASSERT_EQ(m_view->tables.size(), 1U);
    const ProgramTable& table = m_view->tables[0];
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.entries[0], (ProgramSlot{5, true, QStringLiteral("AB")}));
    EXPECT_EQ(table.entries[1], (ProgramSlot{7, true, QStringLiteral("C")}));
    // Unused entries get their own index as number, not 0.
    for (int i = 2; i < ProgramTable::kSize; ++i) {
        EXPECT_EQ(table.entries[std::size_t(i)], (ProgramSlot{i, false, QString()})) << i;
    }
    // An index into the entries, not a program number: program 7 is the second entry.
    EXPECT_EQ(table.current, 1);
}

TEST_F(ProgramRepliesTest, AnEmptyTableResetsEveryEntryAndNamesNoCurrentProgram)
{
    // The current program is given as 3, and the unused entry 3 bears that number, yet it must not
    // count as a match.
    Dispatch("EA 01 AA 00 0B 00 03 00 00 0D 0A");

    ASSERT_EQ(m_view->tables.size(), 1U);
    EXPECT_EQ(m_view->tables[0].count, 0);
    EXPECT_FALSE(m_view->tables[0].current);
    EXPECT_EQ(m_view->tables[0].entries[3], (ProgramSlot{3, false, QString()}));
}

TEST_F(ProgramRepliesTest, NamesDecodeGb2312PairsAndStopAtTheFirstZeroPair)
{
    // 08 covers two header bytes and three pairs. A pair with a leading zero stands for the single
    // byte after it, so 00 5A is Z, and 00 00 ends the name.
    Dispatch("EA 01 AA 00 13 01 09 00 09 08 B0 A1 00 5A 00 00 00 0D 0A");

    ASSERT_EQ(m_view->tables.size(), 1U);
    EXPECT_EQ(m_view->tables[0].entries[0].name, kGbB0A1 + QStringLiteral("Z"));
    EXPECT_EQ(m_view->tables[0].current, 0);
}

TEST_F(ProgramRepliesTest, ACountAboveTheTableReadsTenEntries)
{
    // Twelve entries announced and sent, each with a one-pair name.
    QString hex = QStringLiteral("EA 01 AA 00 3E 0C 0B 00");
    for (int number = 1; number <= 12; ++number) {
        hex += QStringLiteral(" %1 04 00 41").arg(number, 2, 16, QLatin1Char('0'));
    }
    hex += QStringLiteral(" 00 0D 0A");
    Dispatch(hex.toLatin1().constData());

    ASSERT_EQ(m_view->tables.size(), 1U);
    // The view gets the reduced count, so it can loop up to it without leaving the table.
    EXPECT_EQ(m_view->tables[0].count, 10);
    EXPECT_EQ(m_view->tables[0].entries[9].number, 10);
    // Program 11 lies beyond the table: it is not the current one.
    EXPECT_FALSE(m_view->tables[0].current);
}

// Entries that do not fit the frame, or whose length does not cover its own two bytes (0 would
// read the same entry again and again), drop the whole reply.
TEST_F(ProgramRepliesTest, MalformedTablesAreDropped)
{
    const char* frames[] = {
        "EA 01 AA 00 0B 02 05 00 05 06 00 41 00 0D 0A", // the name runs into the sum
        "EA 01 AA 00 0F 01 05 00 05 00 00 41 00 0D 0A", // length 0
        "EA 01 AA 00 0F 01 05 00 05 01 00 41 00 0D 0A", // length 1
        "EA 01 AA 00 0D 03 05 00 05 02 00 0D 0A",       // three announced, one sent
        "EA 01 AA 00 06 01",                            // cut after the count
    };
    for (const char* frame : frames) {
        Dispatch(frame);
        EXPECT_TRUE(NothingTaken()) << frame;
    }
}

TEST_F(ProgramRepliesTest, TheCurrentProgramReadsItsNumberAndNameUpToTheSum)
{
    // The number is the byte at offset 7 and the name starts at offset 9. No zero pair closes it;
    // the last three bytes of the frame mark its end.
    Dispatch("EA 01 A7 10 00 00 00 07 00 00 42 00 43 00 0D 0A");

    ASSERT_EQ(m_view->currents.size(), 1U);
    EXPECT_EQ(m_view->currents[0].number, 7);
    EXPECT_EQ(m_view->currents[0].name, QStringLiteral("BC"));
}

TEST_F(ProgramRepliesTest, ACurrentProgramLongerThanItsFrameOrCutBeforeItsNumberIsDropped)
{
    // 20 announces 32 bytes where 14 are sent; the second frame stops just before offset 7.
    Dispatch("EA 01 A7 20 00 00 00 07 00 00 42 00 0D 0A");
    Dispatch("EA 01 A7 07 00 00 00");
    EXPECT_TRUE(NothingTaken());
}

TEST_F(ProgramRepliesTest, TheProgramListMixesSingleBytesAndPairs)
{
    // A name's length here does not include the length byte itself: 03 covers 41 and the pair B0
    // A1, which makes two characters.
    Dispatch("EA 01 F7 00 10 02 02 03 41 B0 A1 02 42 43 00 0D 0A");

    ASSERT_EQ(m_view->lists.size(), 1U);
    EXPECT_EQ(m_view->lists[0].current, 2);
    EXPECT_EQ(m_view->lists[0].names,
              (QStringList{QStringLiteral("A") + kGbB0A1, QStringLiteral("BC")}));
}

TEST_F(ProgramRepliesTest, ListBytesThatFormNoPairAreCharactersOfTheirOwn)
{
    // 81 before 3F starts no pair and stands for itself; A4 at the end has no second byte.
    Dispatch("EA 01 F7 00 0E 01 00 03 81 3F A4 00 0D 0A");

    ASSERT_EQ(m_view->lists.size(), 1U);
    // 81 becomes U+0081, while the final A4 becomes U+FFFF; the byte after the name is not
    // borrowed as its partner.
    EXPECT_EQ(m_view->lists[0].names,
              QStringList{QString(QChar(0x81)) + QStringLiteral("?") + QChar(0xFFFF)});
}

TEST_F(ProgramRepliesTest, AProgramListCutShortIsDropped)
{
    Dispatch("EA 01 F7 00 0D 02 01 03 41 42 43 00 0D 0A"); // the second name is missing
    // Five bytes do follow the length, but three of them are the frame's ending. Checking against
    // the frame size alone would accept them as part of the name.
    Dispatch("EA 01 F7 00 0C 01 01 05 41 42 00 0D 0A");    // the name runs into the sum
    EXPECT_TRUE(NothingTaken());
}

} // namespace
