#include "link/frames/UpgradeFrames.h"

#include "link/frames/BlockFrames.h"
#include "link/protocol/FrameFields.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr long long kMaxUpgradeFileSize = kMaxBlockCount * kBlockPayloadSize;

} // namespace

int UpgradeKindCommand(int cardKind)
{
    constexpr std::array<int, 4> kKindCommands = {0xA6, 0xAB, 0xAC, 0xAD};
    if (cardKind < 0 || cardKind >= static_cast<int>(kKindCommands.size())) {
        return 0;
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
    file.close();
    if (size > kMaxUpgradeFileSize) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    FrameFields data;
    data.Byte(subCommand).Word(0).Word(1).Long(size);
    data.Byte(static_cast<long long>(entry.cardFlags.size()));
    for (const std::uint8_t flag : entry.cardFlags) {
        data.Byte(flag != 0 ? 1 : 0);
    }
    return BuiltFrame::Frame(BuildLongFrame(
        QStringLiteral("01"), IntToHex(static_cast<unsigned>(kindCommand), 1), data.Text()));
}

BuiltFrame BuildUpgradeDataFrames(const QString& filePath, int blockMarker, int kindCommand,
                                  PreparedFrameList& list)
{
    list.Replace({});
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return BuiltFrame::Refused(kUpgradeFileReadText, filePath);
    }
    const long long size = file.size();
    if (size > kMaxUpgradeFileSize) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    const int count = static_cast<int>(BlockCount(size));
    QStringList frames;
    frames.reserve(count);
    for (int block = 0; block < count; ++block) {
        const QByteArray bytes = file.read(kBlockPayloadSize);
        const long long expected = std::min<long long>(
            kBlockPayloadSize, size - static_cast<long long>(block) * kBlockPayloadSize);
        if (bytes.size() != expected) {
            return BuiltFrame::Refused(kUpgradeFileReadText, filePath);
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        frames.append(BuildBlockFrame(kindCommand, blockMarker, block, count,
                                      std::span(data, static_cast<std::size_t>(bytes.size()))));
    }
    list.Replace(std::move(frames));
    return BuiltFrame::Frame(list.m_pendingFrames.value(0));
}
