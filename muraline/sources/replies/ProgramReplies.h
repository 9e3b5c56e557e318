#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class ByteReader;
class ReplyDispatcher;

// One entry of the device's program table.
struct ProgramSlot
{
    int number = 0;
    bool valid = false;
    QString name;

    bool operator==(const ProgramSlot&) const = default;
};

// The program table of a reply (EA AA): entry i numbered i, not valid and unnamed until the reply
// names it; the number of programs reported (at most the ten entries); the entry of the current
// program when one matches its number.
struct ProgramTable
{
    static constexpr int kSize = 10;

    std::array<ProgramSlot, kSize> entries;
    int count = 0;
    std::optional<int> current;
};

// The program the device plays (EA A7): its number and name.
struct CurrentProgram
{
    int number = 0;
    QString name;
};

// The programs of a media-server input (EA F7): their names and the number (from 1) of the one
// playing.
struct ProgramList
{
    int current = 0;
    QStringList names;
};

namespace ProgramReplies {

// A name sent as pairs of bytes, the first byte high: a pair below 00A4 stands for itself, others
// are GB2312 characters (FFFF where the table has none). A trailing odd byte is no character; the
// name ends at the first pair 0000.
QString NameFromPairs(std::span<const std::uint8_t> bytes);
// A name of single bytes and pairs: a byte 81-FE followed by a byte 40-FE is a GB2312 pair, any
// other byte a character of its own (FFFF from A4 up). The name ends at the first 00.
QString NameFromMixed(std::span<const std::uint8_t> bytes);

// The replies' contents, each read wholly from the frame before its sum: a frame too short for
// what its counts announce, or an entry whose length does not cover its own two bytes, gives
// nothing. A program count above the table's ten entries reads the first ten.
std::optional<ProgramTable> ReadProgramTable(const ByteReader& frame);
std::optional<CurrentProgram> ReadCurrentProgram(const ByteReader& frame);
std::optional<ProgramList> ReadProgramList(const ByteReader& frame);

} // namespace ProgramReplies

// What the program replies change in the console: the view's program table, its current program,
// and the source tree's media-server input. UI thread only.
class ProgramReplyView
{
public:
    virtual ~ProgramReplyView() = default;

    // Replaces the table, its count and (when the table names it) the current program.
    virtual void TakeProgramTable(const ProgramTable& table) = 0;
    // Makes the program of that number current, with its name.
    virtual void TakeCurrentProgram(const CurrentProgram& program) = 0;
    // Appends the names as children of the selected input of the source tree, when that input is
    // a media server.
    virtual void AddProgramList(const ProgramList& list) = 0;

protected:
    ProgramReplyView() = default;
    ProgramReplyView(const ProgramReplyView&) = default;
    ProgramReplyView& operator=(const ProgramReplyView&) = default;
};

// Registers the program table (EA AA), the current program (EA A7) and the program list (EA F7):
// each reply that reads whole goes to the view. UI thread only.
void RegisterProgramReplies(ReplyDispatcher& dispatcher, std::shared_ptr<ProgramReplyView> view);
