#include "FakeDeviceView.h"
#include "SettableDevice.h"
#include "link/protocol/BlockTransfer.h"
#include "link/protocol/Crc16Ccitt.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// The bytes of the block that a record describes, with a CRC that fits unless asked otherwise,
// so that the fuzzer reaches past the CRC check: a flags byte (bit 0: 1024 data bytes, else 128;
// bit 1: a wrong CRC; bit 2: a wrong complement), the block number, a data length n and n data
// bytes, the rest of the block filled with the flags byte.
std::size_t AppendBlock(std::span<const std::uint8_t> record, std::vector<std::uint8_t>& stream)
{
    if (record.size() < 3) {
        return record.size();
    }
    const std::uint8_t flags = record[0];
    const std::uint8_t number = record[1];
    const std::size_t length = (flags & 1) != 0 ? 1024 : 128;
    const std::size_t given = std::min<std::size_t>(record[2], record.size() - 3);
    std::vector<std::uint8_t> data(length, flags);
    std::copy_n(record.begin() + 3, std::min(given, length), data.begin());
    const std::uint16_t crc = Crc16Ccitt(data) ^ ((flags & 2) != 0 ? 1 : 0);
    stream.push_back((flags & 1) != 0 ? 0x02 : 0x01);
    stream.push_back(number);
    stream.push_back(static_cast<std::uint8_t>(0xFF - number + ((flags & 4) != 0 ? 1 : 0)));
    stream.insert(stream.end(), data.begin(), data.end());
    stream.push_back(static_cast<std::uint8_t>(crc >> 8));
    stream.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    return 3 + given;
}

} // namespace

// Feeds arbitrary bytes to the reception as a serial stream while the block transfer receives one
// file. Byte 0 chooses the form of the rest: even, the bytes themselves; odd, records of blocks
// (AppendBlock). Nothing may crash or write outside the receive area, the received count never
// passes the announced length, and a file written holds exactly that length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_block_receiver";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    static SettableDevice device;
    static FakeDeviceView view;
    static ReplyDispatcher dispatcher(device);
    static ReplyRefresh refresh(view.RefreshRun(), view.RefreshPaused());
    static TransferRun run([](QByteArrayView) {});
    static BlockTransfer blocks(run);
    static ReplyReception reception(device, dispatcher, refresh, blocks, view);
    if (size < 1) {
        return 0;
    }

    const QString path = folder.filePath(QStringLiteral("received.bin"));
    QFile::remove(path);
    reception.ResetReception();
    blocks.StartReceiving(path, {});

    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    std::vector<std::uint8_t> stream;
    if ((data[0] & 1) == 0) {
        stream.assign(rest.begin(), rest.end());
    } else {
        for (std::size_t at = 0; at < rest.size();) {
            at += AppendBlock(rest.subspan(at), stream);
        }
    }
    for (const std::uint8_t byte : stream) {
        reception.OnCommByte(byte, 1);
    }

    const BlockReceiver& receiver = blocks.Receiver();
    if (receiver.Received() > receiver.FileSize() ||
        receiver.FileSize() > TransferArea::kCapacity) {
        __builtin_trap();
    }
    if (QFile::exists(path) &&
        static_cast<std::size_t>(QFileInfo(path).size()) != receiver.FileSize()) {
        __builtin_trap();
    }
    QCoreApplication::processEvents();
    return 0;
}
