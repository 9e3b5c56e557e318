/*
 * Runs the receiving end of a block transfer as a state machine: Start waits for a header, the
 * header opens the file, data blocks fill the area, and the last missing byte saves it and leaves
 * the receiver waiting for the end of the batch. ReceiveBlock checks a block first and then hands
 * it to Header or DataBlock according to the state. Each data block gets its file offset from the
 * running counter, and a bitmap of 128-byte units decides when the file is whole, so repeated
 * blocks are not counted twice.
 */
#include "link/protocol/BlockReceiver.h"

#include "link/protocol/Crc16Ccitt.h"
#include "link/protocol/TransferArea.h"

#include <algorithm>

namespace {

using Answer = BlockReceiver::Answer;
using Outcome = BlockReceiver::Outcome;

constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kStx = 0x02;
constexpr std::size_t kSmallBlock = 128;
constexpr std::size_t kLargeBlock = 1024;
// Block header byte, number, its complement; then the data; then the CRC.
constexpr std::size_t kDataStart = 3;
constexpr std::size_t kCrcLength = 2;

// Coverage is kept in units of the small block, the largest size every block is a multiple of.
constexpr std::size_t kUnit = kSmallBlock;
constexpr std::size_t kUnitsPerWord = 64;
// One word covers 64 x 128 = 8192 bytes, so kCapacity has to be a multiple of 8192 for each unit
// to have its bit.
constexpr std::size_t kWords = TransferArea::kCapacity / kUnit / kUnitsPerWord;

// The data bytes of a block that passes its checks: its length matches its first byte, its
// number's complement and its CRC are right.
std::optional<std::span<const std::uint8_t>> CheckedData(std::span<const std::uint8_t> block)
{
    // The size is compared before any byte is read, so an empty or short block is turned away
    // without indexing past its end.
    const bool small = block.size() == kDataStart + kSmallBlock + kCrcLength && block[0] == kSoh;
    const bool large = block.size() == kDataStart + kLargeBlock + kCrcLength && block[0] == kStx;
    if ((!small && !large) || block[2] != static_cast<std::uint8_t>(0xFF - block[1])) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> data =
        block.subspan(kDataStart, block.size() - kDataStart - kCrcLength);
    // The CRC arrives high byte first.
    const unsigned crc =
        static_cast<unsigned>(block[block.size() - 2] << 8) | block[block.size() - 1];
    if (Crc16Ccitt(data) != crc) {
        return std::nullopt;
    }
    return data;
}

BlockReceiver::Result Reply(Answer answer, Outcome outcome)
{
    BlockReceiver::Result result;
    result.answer = answer;
    result.outcome = outcome;
    return result;
}

// A refused header aborts the transfer.
BlockReceiver::Result Refusal(const QString& key, const QString& insert)
{
    BlockReceiver::Result result = Reply(Answer::Cancel, Outcome::Refused);
    result.refusalKey = key;
    result.refusalInsert = insert;
    return result;
}

std::size_t UnitsOf(std::size_t bytes)
{
    return (bytes + kUnit - 1) / kUnit;
}

} // namespace

const QString BlockReceiver::kHeaderLengthText = QStringLiteral("TransferHeaderLengthText");
const QString BlockReceiver::kFileTooLargeText = QStringLiteral("TransferFileTooLargeText");

// Only a reference is kept: the area must outlive the receiver.
BlockReceiver::BlockReceiver(TransferArea& area) : m_area(area)
{}

// The coverage bitmap and m_smallFrom are left alone here; Header resets them before the first
// data block can use them.
void BlockReceiver::Start(const QString& filePath)
{
    m_transferFilePath = filePath;
    m_state = State::WaitingHeader;
    m_blockFileSize = 0;
    m_transferReceived = 0;
    m_blockSequence = 0;
}

// The counters stay, so FileSize() and Received() still describe the last file.
void BlockReceiver::Stop()
{
    m_state = State::Idle;
}

int BlockReceiver::Percent() const
{
    // A length of 0 would divide by zero; an empty file counts as done once it is written.
    if (m_blockFileSize == 0) {
        return m_state == State::FileWritten ? 100 : 0;
    }
    return static_cast<int>(m_transferReceived * 100 / m_blockFileSize);
}

BlockReceiver::Result BlockReceiver::ReceiveBlock(std::span<const std::uint8_t> block)
{
    if (m_state == State::Idle) {
        return {};
    }
    const std::optional<std::span<const std::uint8_t>> data = CheckedData(block);
    if (!data) {
        return {};
    }
    const std::uint8_t number = block[1];
    const bool blockZero = block[0] == kSoh && number == 0;
    switch (m_state) {
    case State::WaitingHeader:
        return blockZero ? Header(*data) : Result{};
    case State::ReceivingFile:
        // Block 0 of the first window is a header (sent again, or a new start); later windows
        // have data blocks numbered 0.
        if (blockZero && m_blockSequence < 0xFF) {
            return Header(*data);
        }
        return DataBlock(number, *data);
    case State::FileWritten:
        // Tested before the repetition below, because a last data block can also be a 128-byte
        // block numbered 0.
        if (blockZero && (*data)[0] == 0) {
            return Header(*data);
        }
        // A counter of 0 means that no data block was taken, so there is none to repeat.
        if (m_blockSequence != 0 && number == (m_blockSequence & 0xFFu) &&
            data->size() == m_lastLength) {
            // The sender repeats the last block when our answer to it was lost.
            return Reply(Answer::Ack, Outcome::Ignored);
        }
        return blockZero ? Header(*data) : Result{};
    case State::Idle:
        break;
    }
    return {};
}

BlockReceiver::Result BlockReceiver::Header(std::span<const std::uint8_t> data)
{
    const auto nameEnd = std::find(data.begin(), data.end(), std::uint8_t{0});
    if (nameEnd == data.begin()) {
        // The closing header: no further file.
        m_state = State::Idle;
        return Reply(Answer::Ack, Outcome::BatchEnded);
    }
    if (m_state == State::FileWritten) {
        // A second file of the batch: the transfer asked for one.
        m_state = State::Idle;
        return Reply(Answer::Cancel, Outcome::BatchEnded);
    }
    // The length in decimal digits, ended by a blank (a modification time may follow) or 0x00.
    QString digits;
    std::size_t length = 0;
    bool tooLarge = false;
    // A name that fills all 128 bytes without a 0x00 leaves no room for a length; digits then
    // stays empty and the header is refused.
    auto at = nameEnd == data.end() ? data.end() : nameEnd + 1;
    for (; at != data.end() && *at != 0 && *at != ' '; ++at) {
        if (*at < '0' || *at > '9') {
            digits.clear();
            break;
        }
        digits.append(QLatin1Char(static_cast<char>(*at)));
        // Once past the capacity the value is frozen so that a long row of digits cannot overflow
        // it; the digits are still collected for the refusal's insert.
        length = tooLarge ? length : length * 10 + static_cast<std::size_t>(*at - '0');
        tooLarge = tooLarge || length > TransferArea::kCapacity;
    }
    if (digits.isEmpty()) {
        m_state = State::Idle;
        return Refusal(kHeaderLengthText, QString());
    }
    if (tooLarge) {
        m_state = State::Idle;
        return Refusal(kFileTooLargeText, digits);
    }
    m_blockFileSize = length;
    m_transferReceived = 0;
    m_blockSequence = 0;
    m_smallFrom = 0;
    m_covered.assign(kWords, 0);
    m_coveredUnits = 0;
    m_state = State::ReceivingFile;
    // No data block will follow for an empty file, so it is written at once. The answer is still
    // the one for a header, while the outcome tells whether the write worked.
    if (length == 0) {
        Result written = Complete();
        written.answer = Answer::AckAndReady;
        return written;
    }
    return Reply(Answer::AckAndReady, Outcome::Accepted);
}

BlockReceiver::Result BlockReceiver::DataBlock(std::uint8_t number,
                                               std::span<const std::uint8_t> data)
{
    // With the counter at 300 (256 + 44), number 45 is new and gives index 301, 44 repeats 300,
    // and 50 gives 306 without moving the counter. At 255, number 0 is new and opens the next
    // window at 256.
    const bool isNew = ((m_blockSequence + 1) & 0xFFu) == number;
    const std::uint32_t sequence = isNew ? m_blockSequence + 1 : m_blockSequence;
    const std::uint64_t index = (sequence & ~std::uint64_t{0xFF}) | number;
    const std::optional<std::size_t> offset = OffsetOf(index, data.size(), isNew);
    if (!offset || *offset >= m_blockFileSize) {
        return {};
    }
    // Cuts off the sender's padding: in a 1500-byte file the block at 1024 contributes 476 bytes.
    const std::size_t count = std::min(data.size(), m_blockFileSize - *offset);
    if (!m_area.Write(*offset, data.first(count))) {
        return {};
    }
    // The counter moves only after the write succeeded, so a block dropped above is still new when
    // the sender repeats it.
    if (isNew) {
        m_blockSequence = sequence;
        m_lastLength = data.size();
        if (data.size() == kSmallBlock && m_smallFrom == 0) {
            m_smallFrom = index;
        }
    }
    Cover(*offset, count);
    if (m_coveredUnits == UnitsOf(m_blockFileSize)) {
        return Complete();
    }
    return Reply(Answer::Ack, Outcome::Accepted);
}

std::optional<std::size_t> BlockReceiver::OffsetOf(std::uint64_t index, std::size_t length,
                                                   bool isNew) const
{
    if (index == 0) {
        return std::nullopt;
    }
    std::uint64_t offset = 0;
    // A small block can open the small ones only as the direct successor of the last block; after
    // a gap nobody could tell how many large blocks came before it.
    if (m_smallFrom == 0 || index < m_smallFrom) {
        // Among the 1024-byte blocks; a first 128-byte block starts the small ones.
        if (length != kLargeBlock && !(m_smallFrom == 0 && isNew)) {
            return std::nullopt;
        }
        offset = (index - 1) * kLargeBlock;
    } else {
        if (length != kSmallBlock) {
            return std::nullopt;
        }
        // With the first small block at index 3, index 4 lies at 2 x 1024 + 1 x 128 = 2176.
        offset = (m_smallFrom - 1) * kLargeBlock + (index - m_smallFrom) * kSmallBlock;
    }
    if (offset >= TransferArea::kCapacity) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(offset);
}

void BlockReceiver::Cover(std::size_t offset, std::size_t count)
{
    // Rounded up, so the file's short tail counts as a whole unit: 476 bytes at 1024 cover units 8
    // to 11, which makes 12 for 1500 bytes, the number UnitsOf gives.
    const std::size_t last = (offset + count + kUnit - 1) / kUnit;
    for (std::size_t unit = offset / kUnit; unit < last; ++unit) {
        std::uint64_t& word = m_covered[unit / kUnitsPerWord];
        const std::uint64_t bit = std::uint64_t{1} << (unit % kUnitsPerWord);
        if ((word & bit) == 0) {
            word |= bit;
            ++m_coveredUnits;
        }
    }
    // Whole units can exceed the file (12 x 128 = 1536 for 1500 bytes), hence the limit.
    m_transferReceived = std::min(m_coveredUnits * kUnit, m_blockFileSize);
}

BlockReceiver::Result BlockReceiver::Complete()
{
    m_transferReceived = m_blockFileSize;
    // Set before saving, so that the closing header and a repeated last block are answered even
    // when the write fails; the sender gets its ACK either way and only the outcome differs.
    m_state = State::FileWritten;
    if (!m_area.SaveTo(m_transferFilePath, m_blockFileSize)) {
        return Reply(Answer::Ack, Outcome::WriteFailed);
    }
    return Reply(Answer::Ack, Outcome::FileWritten);
}
