/*
 * Reads and writes the fixed-size timing frame of one screen group. Parse checks size, marks and
 * sum before it takes any value, and Frame writes the fields in the same order, so a parsed record
 * can be sent back with its tenth value intact.
 */
#include "screens/rules/OutputTimingRecord.h"

#include "link/protocol/ByteReader.h"
#include "link/protocol/FrameWriter.h"

#include <span>

namespace {

constexpr std::uint8_t kCommand = 0xEC;
constexpr std::size_t kGroupAt = 5;
constexpr std::size_t kValuesAt = 6;
constexpr std::size_t kSumAt = 46;

} // namespace

namespace OutputTimingFrames {

std::optional<OutputTimingRecord> Parse(QByteArrayView frame)
{
    const ByteReader reader(
        std::span(reinterpret_cast<const std::uint8_t*>(frame.data()), std::size_t(frame.size())));
    // The size is tested first: every later read lies within these 49 bytes, which is what allows
    // the unchecked dereferences below.
    if (reader.Size() != std::size_t(OutputTimingRecord::kFrameSize) || reader.U8(0) != 0xEA ||
        reader.U8(2) != kCommand || reader.U16(3) != OutputTimingRecord::kFrameSize ||
        reader.U8(kSumAt + 1) != 0x0D || reader.U8(kSumAt + 2) != 0x0A) {
        return std::nullopt;
    }
    std::uint8_t sum = 0;
    // The sum covers all bytes before its own place and wraps at 256.
    for (std::size_t at = 0; at < kSumAt; ++at) {
        sum = std::uint8_t(sum + *reader.U8(at));
    }
    if (reader.U8(kSumAt) != sum) {
        return std::nullopt;
    }
    OutputTimingRecord record;
    record.groupIndex = *reader.U8(kGroupAt);
    for (std::size_t value = 0; value < record.values.size(); ++value) {
        record.values[value] = *reader.U32(kValuesAt + 4 * value);
    }
    // Nine values of four bytes from offset 6 put the tenth at 42, and it ends right before the
    // sum at 46.
    record.tenth = *reader.U32(kValuesAt + 4 * record.values.size());
    return record;
}

QString Frame(const OutputTimingRecord& record)
{
    FrameWriter writer;
    writer.U8(0xEA).U8(0x01).U8(kCommand).U16(OutputTimingRecord::kFrameSize).U8(record.groupIndex);
    for (const std::uint32_t value : record.values) {
        writer.U32(value);
    }
    return writer.U32(record.tenth).Seal().FrameText();
}

} // namespace OutputTimingFrames
