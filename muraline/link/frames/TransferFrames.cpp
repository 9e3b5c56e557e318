#include "link/frames/TransferFrames.h"

#include "link/protocol/Crc16Ccitt.h"
#include "link/protocol/FrameWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kControlFrameLength = 13;
constexpr int kImportFrameOverhead = 11;

constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAnnounce = 0x31; // '1'
constexpr char kPadding = 0x1A;
constexpr qsizetype kHeaderData = 128;
constexpr qsizetype kBlockData = 1024;

QByteArray ShortFrame(int command, int first, int second)
{
    FrameWriter frame;
    frame.U8(0xE9).U8(0x01).U8(command).U8(first).U8(second).Seal();
    return frame.Bytes();
}

// SOH or STX, the number and its complement, the data, their CRC.
QByteArray Block(std::uint8_t start, int number, const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    const std::uint16_t crc = Crc16Ccitt(std::span(bytes, static_cast<std::size_t>(data.size())));
    FrameWriter block;
    block.U8(start).U8(number & 0xFF).U8(0xFF - (number & 0xFF)).Raw(data).U16(crc);
    return block.Bytes();
}

// The file's name in the header: one byte per character (Latin-1) when every character fits one,
// as the device has always been sent it; a name with a character above U+00FF goes whole as UTF-8,
// so that no character is cut or written in a variable number of digits.
QByteArray HeaderName(const QString& name)
{
    const bool latin1 =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    return latin1 ? name.toLatin1() : name.toUtf8();
}

} // namespace

QByteArray TransferControlFrame(int command, int operation, int first, int second)
{
    FrameWriter frame;
    frame.U8(0xEA).U8(0x01).U8(command).U16(kControlFrameLength).U8(operation);
    frame.U16(first).U16(second).Seal();
    return frame.Bytes();
}

QByteArray ImportDataFrame(int blockIndex, std::span<const std::uint8_t> bytes)
{
    const auto size = static_cast<long long>(bytes.size());
    if (size < 1 || size > kImportBlockSize) {
        return QByteArray();
    }
    FrameWriter frame;
    frame.U8(0xEA).U8(0x01).U8(kModeDataCommand).U16(size + kImportFrameOverhead);
    frame.U24(blockIndex).Raw(QByteArrayView(bytes.data(), static_cast<qsizetype>(size))).Seal();
    return frame.Bytes();
}

QByteArray ExportRequestFrame()
{
    return ShortFrame(kModeDataCommand, kModeDataCommand, kModeDataCommand);
}

QByteArray ExportCancelFrame()
{
    return ShortFrame(0x88, 0, 0);
}

BuiltFrameList BuildBlockList(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return BuiltFrameList::Refused(kUpgradeFileReadText, filePath);
    }
    const QByteArray content = file.readAll();
    if (content.size() != file.size()) {
        return BuiltFrameList::Refused(kUpgradeFileReadText, filePath);
    }
    return BuildBlockList(QFileInfo(filePath).fileName(), content);
}

BuiltFrameList BuildBlockList(const QString& name, const QByteArray& content)
{
    QByteArray header = HeaderName(name);
    header.append('\0').append(QByteArray::number(content.size())).append('\0');
    if (header.size() > kHeaderData) {
        return BuiltFrameList::Refused(kTransferFileNameText, name);
    }
    header.resize(kHeaderData, '\0');

    QList<QByteArray> blocks;
    blocks.reserve(content.size() / kBlockData + 5);
    blocks.append(QByteArray(1, static_cast<char>(kAnnounce)));
    blocks.append(Block(kSoh, 0, header));
    int number = 1;
    for (qsizetype start = 0; start < content.size(); start += kBlockData, ++number) {
        QByteArray data = content.mid(start, kBlockData);
        data.resize(kBlockData, kPadding);
        blocks.append(Block(kStx, number, data));
    }
    blocks.append(QByteArray(1, static_cast<char>(kEot)));
    // The closing header carries CRC 00 00, which is also the CRC of its 128 zero bytes.
    blocks.append(Block(kSoh, 0, QByteArray(kHeaderData, '\0')));
    return BuiltFrameList::Frames(std::move(blocks));
}
