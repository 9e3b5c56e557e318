#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TransferArea;

// The receiving side of the block transfer: it checks each block (length, number and its
// complement, CRC-16), reads the header block's file length, stores the data blocks of the one
// file in the receive area and writes the file once every byte of it has arrived. It decides
// what the sender is answered; its owner sends the answer. UI thread only.
//
// Data blocks carry 1024 bytes (STX) or 128 (SOH, numbered from 1; senders such as sz end a file
// with them). A block's number n is placed in the 256-block window of the running block counter:
// the block after the last one moves the counter on, a repeated block is stored again at its own
// place, a block that skips numbers is stored where its number puts it within the window. A block
// whose place would lie before the file (number 0 in the first window) or at or past the
// announced length is dropped unanswered; so is one that fails its checks. The file is written
// only when every one of its bytes has arrived, whatever the order; a block that skipped numbers
// does not stand in for the ones it skipped.
class BlockReceiver
{
public:
    // What the sender is answered.
    enum class Answer
    {
        None,        // dropped: the sender repeats the block or gives up
        Ack,         // block accepted
        AckAndReady, // header accepted: ACK, then 'C' for the first data block
        Cancel,      // the file is refused: the transfer is aborted
    };
    // What the block did.
    enum class Outcome
    {
        Ignored,     // nothing changed
        Accepted,    // a header or a data block was taken
        FileWritten, // the last missing byte arrived and the file is written
        WriteFailed, // the file is complete but could not be written
        BatchEnded,  // the closing header (or a second file, which is not taken)
        Refused,     // the header announces no usable length; refusalKey says why
    };
    struct Result
    {
        Answer answer = Answer::None;
        Outcome outcome = Outcome::Ignored;
        QString refusalKey; // [MessageText] key of a refused header
        QString refusalInsert;
    };

    explicit BlockReceiver(TransferArea& area);

    // Waits for the header of one file, to be written at filePath; a file in progress is dropped.
    void Start(const QString& filePath);
    // Takes no more blocks.
    void Stop();
    // Between Start and the end of the batch (or Stop), the written file included.
    bool IsActive() const { return m_state != State::Idle; }
    // The file has been written and the receiver waits for the end of the batch.
    bool HasWrittenFile() const { return m_state == State::FileWritten; }

    // A complete block: 133 bytes after SOH or 1029 after STX.
    Result ReceiveBlock(std::span<const std::uint8_t> block);

    // The length the header announced (m_blockFileSize), the bytes of it received
    // (m_transferReceived), the running block counter (m_blockSequence) and the percentage.
    std::size_t FileSize() const { return m_blockFileSize; }
    std::size_t Received() const { return m_transferReceived; }
    std::uint32_t Sequence() const { return m_blockSequence; }
    int Percent() const;
    const QString& FilePath() const { return m_transferFilePath; }

    // The texts of the refusals.
    static const QString kHeaderLengthText; // no decimal length in the header
    static const QString kFileTooLargeText; // more than the receive area (insert: the length)

private:
    enum class State
    {
        Idle,
        WaitingHeader,
        ReceivingFile,
        FileWritten,
    };

    Result Header(std::span<const std::uint8_t> data);
    Result DataBlock(std::uint8_t number, std::span<const std::uint8_t> data);
    // The place of the block with this index and length in the file; none when the layout of
    // the blocks so far gives it none.
    std::optional<std::size_t> OffsetOf(std::uint64_t index, std::size_t length, bool isNew) const;
    void Cover(std::size_t offset, std::size_t count);
    Result Complete();

    TransferArea& m_area;
    State m_state = State::Idle;
    QString m_transferFilePath;
    std::size_t m_blockFileSize = 0;
    std::size_t m_transferReceived = 0;
    std::uint32_t m_blockSequence = 0;
    // The index of the first 128-byte data block of the file; 0 while all were 1024 bytes.
    std::uint64_t m_smallFrom = 0;
    // The length of the block the counter names, to tell its repetition.
    std::size_t m_lastLength = 0;
    // One bit per 128 bytes of the file that arrived, and their number.
    std::vector<std::uint64_t> m_covered;
    std::size_t m_coveredUnits = 0;
};
