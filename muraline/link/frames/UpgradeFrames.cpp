/*
 * Turns an upgrade file into the frames that carry it: a start frame announcing its length and
 * card flags, then numbered data frames holding its bytes. The start frame needs only the file's
 * size, while the data frames need its whole content; the overload taking a path reads the file
 * and hands the bytes to the other one. A failure comes back as a refusal with a text key, never
 * as a partial list.
 */
#include "link/frames/UpgradeFrames.h"

#include "link/frames/BlockFrames.h"
#include "link/protocol/FrameWriter.h"

#include <QFile>

#include <algorithm>
#include <span>

namespace {

// 3 bytes EA 01 command, 2 of length, 1 sub-command, 4 for block 0 of 1, 4 of file length, 1 flag
// count, 15 flags and the 3 bytes of Seal: 33. A change to the fields or to cardFlags must change
// this too.
constexpr int kStartFrameLength = 33;

} // namespace

bool UpgradeFileEntry::HasCards() const
{
    return std::any_of(cardFlags.begin(), cardFlags.end(),
                       [](std::uint8_t flag) { return flag != 0; });
}

int UpgradeKindCommand(int cardKind)
{
    constexpr std::array<int, 4> kKindCommands = {0xA6, 0xAB, 0xAC, 0xAD};
    if (cardKind < 0 || cardKind >= static_cast<int>(kKindCommands.size())) {
        return kKindCommands[0];
    }
    return kKindCommands[static_cast<std::size_t>(cardKind)];
}

BuiltFrame BuildUpgradeStartFrame(const UpgradeFileEntry& entry, int subCommand, int kindCommand)
{
    QFile file(entry.filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return BuiltFrame::Refused(kUpgradeFileReadText, entry.filePath);
    }
    const long long size = file.size();
    if (size > kMaxBlockFileSize) {
        return BuiltFrame::Refused(kTransferFileSizeText, entry.filePath);
    }
    FrameWriter frame;
    frame.U8(0xEA).U8(0x01).U8(kindCommand).U16(kStartFrameLength).U8(subCommand);
    frame.U16(0).U16(1).U32(size).U8(static_cast<long long>(entry.cardFlags.size()));
    for (const std::uint8_t flag : entry.cardFlags) {
        // A flag is sent as exactly 0 or 1, whatever nonzero value the entry holds.
        frame.U8(flag != 0 ? 1 : 0);
    }
    frame.Seal();
    return BuiltFrame::Frame(frame.FrameText());
}

BuiltFrameList BuildUpgradeDataFrames(const QString& filePath, int blockMarker, int command)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return BuiltFrameList::Refused(kUpgradeFileReadText, filePath);
    }
    // Tested before readAll so that an oversized file is not loaded into memory.
    if (file.size() > kMaxBlockFileSize) {
        return BuiltFrameList::Refused(kTransferFileSizeText, filePath);
    }
    const QByteArray content = file.readAll();
    // A read that fails midway returns fewer bytes; a shortened file must not go out as a complete
    // one.
    if (content.size() != file.size()) {
        return BuiltFrameList::Refused(kUpgradeFileReadText, filePath);
    }
    return BuildUpgradeDataFrames(content, blockMarker, command);
}

BuiltFrameList BuildUpgradeDataFrames(const QByteArray& content, int blockMarker, int command)
{
    const long long size = content.size();
    if (size > kMaxBlockFileSize) {
        return BuiltFrameList::Refused(kTransferFileSizeText, QString());
    }
    const int count = static_cast<int>(BlockCount(size));
    QList<QByteArray> frames;
    frames.reserve(count);
    for (int block = 0; block < count; ++block) {
        // The last block is only as long as what remains: 2500 bytes go as 1024, 1024 and 452.
        const qsizetype from = qsizetype(block) * kBlockPayloadSize;
        const QByteArrayView bytes = QByteArrayView(content).sliced(
            from, std::min<qsizetype>(kBlockPayloadSize, content.size() - from));
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        frames.append(BuildBlockFrame(command, blockMarker, block, count,
                                      std::span(data, static_cast<std::size_t>(bytes.size()))));
    }
    return BuiltFrameList::Frames(std::move(frames));
}
