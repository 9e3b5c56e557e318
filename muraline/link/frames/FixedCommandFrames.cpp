/*
 * Builds complete frame texts from plain values, along three routes. The counted frame is written
 * directly with FrameWriter, the transfer and loop-query frames go through TransferControlFrame,
 * and the others collect their data in FrameFields and hand it to BuildLongFrame, which gets the
 * unit and command as text. No state is kept between calls, so the builders can be called in any
 * order.
 */
#include "link/frames/FixedCommandFrames.h"

#include "link/frames/TransferFrames.h"
#include "link/protocol/FrameFields.h"
#include "link/protocol/FrameWriter.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"

#include <optional>

namespace {

const QString kUnit = QStringLiteral("01");

QString CommandText(int command)
{
    return IntToHex(static_cast<unsigned>(command), 1);
}

QString CardPortFrame(int command, int card, int port, const FrameFields& rest)
{
    // Card and port always lead the data; the caller's fields follow in the order they were added.
    FrameFields data;
    data.Byte(card).Byte(port);
    return BuildLongFrame(kUnit, CommandText(command), data.Text() + rest.Text());
}

} // namespace

QString BuildCountedFrame(const QString& command, const QString& unit, const QStringList& items)
{
    FrameWriter frame;
    // The count is the number of items, not of bytes, so it matches the data only while each item
    // text stands for one byte.
    frame.U8(0xE9).Hex(unit).Hex(command).U16(items.size());
    for (const QString& item : items) {
        frame.Hex(item);
    }
    frame.Seal();
    return frame.FrameText();
}

QString BuildTransferFrame(const QString& command, const QString& subCommand, int firstValue,
                           int secondValue)
{
    const std::optional<QByteArray> commandByte = FrameTextToBytes(command);
    const std::optional<QByteArray> operationByte = FrameTextToBytes(subCommand);
    // The size test rejects empty and longer texts and must come before at(0) is read below.
    if (!commandByte || commandByte->size() != 1 || !operationByte || operationByte->size() != 1) {
        return QString();
    }
    // QByteArray holds plain char, which may be signed; the cast keeps a byte such as AE at 174
    // instead of a negative number.
    return BytesToFrameText(TransferControlFrame(static_cast<std::uint8_t>(commandByte->at(0)),
                                                 static_cast<std::uint8_t>(operationByte->at(0)),
                                                 firstValue, secondValue));
}

QString BuildLoopQueryFrame(int command, int blockIndex, int blockCount)
{
    // The command goes through text because BuildTransferFrame takes it that way and turns it back
    // into one byte.
    return BuildTransferFrame(CommandText(command), QStringLiteral("A7"), blockIndex, blockCount);
}

QString BuildEchoFrame(int a, int b, int c, int d)
{
    FrameFields data;
    data.Byte(a).Byte(b).Byte(c).Byte(d);
    return BuildLongFrame(kUnit, QStringLiteral("32"), data.Text());
}

QString BuildEdidFrame(const EdidRecord& record, int card, int port)
{
    FrameFields data;
    data.Byte(record.deviceNumber).Byte(card).Byte(port).Byte(0xFF);
    // The size is fixed by the array at 256, so the word is 01 00. The data comes to 4 + 2 + 256 =
    // 262 bytes, and the 8 bytes around it make the frame of 270.
    data.Word(static_cast<long long>(record.bytes.size())).Bytes(record.bytes);
    return BuildLongFrame(kUnit, QStringLiteral("BA"), data.Text());
}

QString BuildSdrToHdrFrame(const SdrToHdrSettings& settings, int card, int port)
{
    FrameFields rest;
    rest.Byte(settings.enable).Byte(settings.demo).Byte(settings.area);
    rest.Word(settings.left).Word(settings.top);
    // The record holds end coordinates but the frame wants a size: left 100 and right 1060 send
    // 960. This expects right and bottom not to lie before left and top.
    rest.Word(settings.right - settings.left).Word(settings.bottom - settings.top);
    rest.Byte(settings.level);
    // These six zero bytes fill the frame up to its 28 bytes: 2 for card and port, 12 for the
    // settings, 6 here and 8 around the data.
    for (int spare = 0; spare < 6; ++spare) {
        rest.Byte(0);
    }
    return CardPortFrame(0xBD, card, port, rest);
}

QString BuildEqValueFrame(int value, int card, int port)
{
    FrameFields rest;
    rest.Byte(value);
    return CardPortFrame(0xB5, card, port, rest);
}
