#include "maintenance/TransferFile.h"

#include "TransferCommandsRig.h"
#include "maintenance/ConfigTransferCommands.h"
#include "maintenance/FirmwareUpgradeCommands.h"

#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kThreeGiB = 3ll << 30;

// A file of a given size whose bytes are never there: it counts what is asked of it, so a test
// sees whether the file was read before its size was judged.
class CountingFile : public QIODevice
{
public:
    explicit CountingFile(qint64 size) : m_size(size) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    qint64 bytesAsked = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, m_size - pos());
        std::fill_n(data, n, 'x');
        bytesAsked += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
};

} // namespace

// The size is judged before a byte is read: a 3 GiB file is refused with nothing read of it, one
// at the bound is read exactly, and an empty one is refused as empty.
TEST(TransferFile, TheSizeIsCheckedBeforeAnythingIsRead)
{
    struct Case
    {
        const char* name;
        qint64 size;
        const char* key;
        qint64 asked;
    };
    const Case cases[] = {
        {"3 GiB", kThreeGiB, "TransferFileSizeText", 0},
        {"one byte over the bound", kMaxTransferFileSize + 1, "TransferFileSizeText", 0},
        {"at the bound", kMaxTransferFileSize, "", kMaxTransferFileSize},
        {"empty", 0, "TransferFileEmptyText", 0},
    };
    for (const Case& c : cases) {
        CountingFile file(c.size);
        const TransferFile read = ReadTransferFile(file);
        EXPECT_EQ(read.refusalKey, QLatin1String(c.key)) << c.name;
        EXPECT_EQ(file.bytesAsked, c.asked) << c.name;
        EXPECT_EQ(read.content.size(), read.IsRefused() ? 0 : c.size) << c.name;
    }
}

// A sparse 3 GiB file chosen for an upgrade or an import is refused with its message; nothing goes
// out and no progress window opens.
TEST(TransferFile, AThreeGibFileIsRefusedByEveryCommandThatSendsAFile)
{
    struct Case
    {
        const char* name;
        int command;
        DeviceKind kind;
        ModelCode model;
    };
    const Case cases[] = {
        {"ARM upgrade", FirmwareUpgradeCommands::ID_ARM_UPGRADE, DeviceKind::Processor, 20},
        {"STM32 upgrade", FirmwareUpgradeCommands::ID_STM32_UPGRADE, DeviceKind::Processor, 20},
        {"block import", ConfigTransferCommands::ID_IMPORT_CONFIG, DeviceKind::Processor, 20},
        {"transfer import", ConfigTransferCommands::ID_IMPORT_CONFIG, DeviceKind::Separation, 107},
    };
    for (const Case& c : cases) {
        TransferCommandsRig rig;
        rig.SetModel(c.kind, c.model);
        rig.m_rig.channel.SetBootMode(true);
        rig.m_file = rig.WriteFile(QStringLiteral("huge.bin"), QByteArray());
        QFile sparse(rig.m_file);
        ASSERT_TRUE(sparse.resize(kThreeGiB)) << c.name;
        rig.Run(c.command);
        EXPECT_TRUE(rig.Written().empty()) << c.name;
        EXPECT_TRUE(rig.m_windows.empty()) << c.name;
        ASSERT_FALSE(rig.m_boxes.TextKeys().empty()) << c.name;
        EXPECT_EQ(rig.m_boxes.TextKeys().back(), QLatin1String("TransferFileSizeText")) << c.name;
    }
}
