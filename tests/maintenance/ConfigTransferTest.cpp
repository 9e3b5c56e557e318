#include "HexBytes.h"
#include "TransferCommandsRig.h"
#include "link/protocol/HexText.h"
#include "maintenance/ConfigTransferCommands.h"
#include "maintenance/replies/BlockImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using Commands = ConfigTransferCommands;
using namespace std::chrono_literals;

} // namespace

// The 8 KiB of a model 28 on a device that never answers: 21 blocks of 400 bytes (the last of
// 192), paced by the pauses alone; the progress follows the blocks sent and the pause after the
// last one finishes the import at 100.
TEST(BlockImport, SendsTheBlocksPacedByTimeWithoutWaitingForAnswers)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Processor, 28);
    rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), QByteArray(8192, '\0'));
    std::vector<int> percents;
    QObject::connect(&rig.Transfer(), &TransferRun::PercentChanged,
                     [&percents](int percent) { percents.push_back(percent); });
    bool failed = false;
    QObject::connect(&rig.Transfer(), &TransferRun::Failed, [&failed] { failed = true; });
    rig.Run(Commands::ID_IMPORT_CONFIG);
    ASSERT_EQ(rig.m_windows.size(), 1u);
    EXPECT_EQ(rig.m_windows[0].modeText, QLatin1String("Import"));
    ASSERT_TRUE(
        SpinEventLoop([&] { return rig.Transfer().Current() == TransferRun::Kind::None; }, 30000));
    EXPECT_FALSE(failed);
    const std::vector<QByteArray> written = rig.Written();
    ASSERT_EQ(written.size(), 21u);
    EXPECT_EQ(HexText(written[0].left(8)), QLatin1String("EA 01 87 01 9B 00 00 00"));
    EXPECT_EQ(HexText(written[1].left(8)), QLatin1String("EA 01 87 01 9B 00 00 01"));
    // 192 bytes: length 0xCB, block 0x14, checksum EA+01+87+00+CB+00+00+14 = 0x251.
    EXPECT_EQ(written[20], HexBytes(QStringLiteral("EA 01 87 00 CB 00 00 14")) +
                               QByteArray(192, '\0') + HexBytes(QStringLiteral("51 0D 0A")));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), 4); // 1 of 21 blocks
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

// Nothing to send, or no link to send on: the reason is shown before anything goes out; a file
// is refused before the service password is asked.
TEST(BlockImport, AnEmptyFileOrALinkThatIsDownIsRefused)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        bool linkOpen;
        std::vector<QString> keys;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), true, {QStringLiteral("TransferFileEmptyText")}},
        {"link down",
         QByteArray(2 * 1024 * 1024, '\0'),
         false,
         {QStringLiteral("ImportConfigText"), QStringLiteral("NetConnectStateText")}},
    };
    for (const Case& c : cases) {
        TransferCommandsRig rig;
        rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), c.content);
        if (!c.linkOpen) {
            rig.m_rig.network.Close();
        }
        rig.Run(Commands::ID_IMPORT_CONFIG);
        EXPECT_TRUE(rig.Written().empty()) << c.name;
        EXPECT_TRUE(rig.m_windows.empty()) << c.name;
        EXPECT_EQ(rig.m_boxes.TextKeys(), c.keys) << c.name;
    }
}

// A connection that ends ends the import at once with the link's text.
TEST(BlockImport, ALostLinkEndsTheImport)
{
    TransferCommandsRig rig;
    rig.m_rig.events.NotifyConnected();
    rig.SetModel(DeviceKind::Processor, 28);
    rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), QByteArray(8192, '\0'));
    QString failure;
    QObject::connect(&rig.Transfer(), &TransferRun::Failed,
                     [&failure](const QString& key, const QString&) { failure = key; });
    rig.Run(Commands::ID_IMPORT_CONFIG);
    rig.m_rig.network.Close();
    rig.m_rig.events.NotifyDisconnected();
    ASSERT_TRUE(SpinEventLoop([&] { return !failure.isEmpty(); }, 30000));
    EXPECT_EQ(failure, QLatin1String("NetConnectStateText"));
    EXPECT_LT(rig.Written().size(), 21u);
}

// A file whose size cannot be the model's data (300 random bytes, the other processor size, a
// separation size off the 2 MiB steps) is refused with its message before the service password.
TEST(ConfigImport, AFileThatCannotBeTheDevicesDataIsRefusedBeforeThePassword)
{
    struct Case
    {
        const char* name;
        DeviceKind kind;
        ModelCode model;
        qsizetype size;
    };
    const Case cases[] = {
        {"300 bytes on model 20", DeviceKind::Processor, 20, 300},
        {"8 KiB on model 20", DeviceKind::Processor, 20, 8192},
        {"2 MiB on model 28", DeviceKind::Processor, 28, 2 * 1024 * 1024},
        {"3000 bytes on model 107", DeviceKind::Separation, 107, 3000},
        {"2 MiB and a byte on model 107", DeviceKind::Separation, 107, 2 * 1024 * 1024 + 1},
        {"18 MiB on model 107", DeviceKind::Separation, 107, 18 * 1024 * 1024},
    };
    QByteArray random(300, '\0');
    for (int i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 167 + 13) & 0xFF);
    }
    for (const Case& c : cases) {
        TransferCommandsRig rig;
        rig.SetModel(c.kind, c.model);
        rig.m_file = rig.WriteFile(QStringLiteral("data.bin"),
                                   c.size == random.size() ? random : QByteArray(c.size, 'd'));
        rig.Run(Commands::ID_IMPORT_CONFIG);
        EXPECT_EQ(rig.m_boxes.TextKeys(),
                  std::vector<QString>{QStringLiteral("ImportFileNotDeviceDataText")})
            << c.name;
        EXPECT_EQ(rig.m_passwordsAsked, 0) << c.name;
        EXPECT_TRUE(rig.Written().empty()) << c.name;
        EXPECT_TRUE(rig.m_windows.empty()) << c.name;
    }
}

TEST(BlockImport, TheBlockThatReachesA4096ByteBoundaryIsFollowedBy200Ms)
{
    // A 10,000-byte file has 25 blocks; those starting at 4,000 and 8,000 reach 4,096 and 8,192.
    for (int block = 0; block < 25; ++block) {
        EXPECT_EQ(BlockImport::PauseAfter(block), block == 10 || block == 20 ? 200ms : 100ms)
            << block;
    }
    // The block ending exactly on a boundary reaches it; the one starting there does not.
    EXPECT_EQ(BlockImport::PauseAfter(255), 200ms);
    EXPECT_EQ(BlockImport::PauseAfter(256), 100ms);
}

// The separation models import in data frames, one per acknowledgement, after the control frame;
// the file is chosen first, then the password and the confirmation are asked.
TEST(TransferImport, TheSeparationModelsSendTheControlFrameFirst)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Separation, 107);
    rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), QByteArray(4 * 1024 * 1024, 'd'));
    rig.Run(Commands::ID_IMPORT_CONFIG);
    ASSERT_EQ(rig.Written().size(), 1u);
    EXPECT_EQ(HexText(rig.Written()[0]), QLatin1String("EA 01 A3 00 0D EA 00 00 00 01 86 0D 0A"));
    ASSERT_EQ(rig.m_windows.size(), 1u);
    EXPECT_EQ(rig.m_windows[0].modelCode, 107);
    EXPECT_EQ(rig.m_passwordsAsked, 1);
    EXPECT_EQ(rig.m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("ImportConfigText")});
}

// The models without a data file play their user-mode files into the device.
TEST(ConfigImport, OtherModelsReplayTheirUserModes)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Processor, 9);
    rig.Run(Commands::ID_IMPORT_CONFIG);
    EXPECT_EQ(rig.m_replays, 1);
    EXPECT_TRUE(rig.Written().empty());

    TransferCommandsRig refused;
    refused.m_passwordTyped = false;
    refused.Run(Commands::ID_IMPORT_CONFIG);
    EXPECT_EQ(refused.m_replays, 0);
    EXPECT_TRUE(refused.m_boxes.TextKeys().empty());
}

// The export's request by model, and the file name it writes.
TEST(ConfigExport, AsksTheDeviceForItsDataAndNamesTheFileBin)
{
    struct Case
    {
        const char* name;
        DeviceKind kind;
        ModelCode model;
        const char* typed;
        const char* request;
    };
    const Case cases[] = {
        {"processor 20", DeviceKind::Processor, 20, "backup", "E9 01 87 87 87 7F 0D 0A"},
        {"separation 107", DeviceKind::Separation, 107, "backup.BIN",
         "EA 01 A4 00 0D 55 00 00 00 01 F2 0D 0A"},
    };
    for (const Case& c : cases) {
        TransferCommandsRig rig;
        rig.SetModel(c.kind, c.model);
        rig.m_file = rig.m_folder.Path(QLatin1String(c.typed));
        rig.Run(Commands::ID_EXPORT_CONFIG);
        ASSERT_EQ(rig.Written().size(), 1u) << c.name;
        EXPECT_EQ(HexText(rig.Written()[0]), QLatin1String(c.request)) << c.name;
        ASSERT_EQ(rig.m_windows.size(), 1u) << c.name;
        EXPECT_EQ(rig.m_windows[0].modeText, QLatin1String("Export")) << c.name;
    }
}

// A name the console completes with ".bin" is not overwritten unasked.
TEST(ConfigExport, ACompletedNameThatExistsIsReplacedOnlyAfterAQuestion)
{
    for (const int answer : {MessageBoxSeam::IDCANCEL, MessageBoxSeam::IDOK}) {
        TransferCommandsRig rig;
        rig.WriteFile(QStringLiteral("backup.BIN.bin"), "old");
        rig.m_file = rig.m_folder.Path(QStringLiteral("backup.BIN"));
        std::vector<QString> asked;
        const MessageBoxSeam::Handler previous =
            MessageBoxSeam::SetHandler([&](const MessageBoxSeam::Request& request) {
                asked.push_back(request.textKey);
                return request.textKey == QLatin1String("ExportFileOverwriteText")
                           ? answer
                           : MessageBoxSeam::IDOK;
            });
        rig.Run(Commands::ID_EXPORT_CONFIG);
        MessageBoxSeam::SetHandler(previous);
        EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("ExportConfigText"),
                                               QStringLiteral("ExportFileOverwriteText")}));
        EXPECT_EQ(rig.Written().size(), answer == MessageBoxSeam::IDOK ? 1u : 0u);
    }
}

// The other models' user modes go into their local files; existing ones are replaced only after
// the operator agreed.
TEST(ConfigExport, ExistingUserModeFilesAreReplacedOnlyWhenTheOperatorAgrees)
{
    TransferCommandsRig fresh;
    fresh.SetModel(DeviceKind::Processor, 9);
    fresh.Run(Commands::ID_EXPORT_CONFIG);
    EXPECT_EQ(fresh.m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("ExportConfigText")});
    ASSERT_EQ(fresh.Written().size(), 1u);
    EXPECT_EQ(HexText(fresh.Written()[0]), QLatin1String("E9 01 87 87 87 7F 0D 0A"));

    TransferCommandsRig existing;
    existing.SetModel(DeviceKind::Processor, 9);
    existing.WriteFile(QStringLiteral("M20/Config/UseConfig3.ini"), "[Mode]\n");
    std::vector<QString> asked;
    const MessageBoxSeam::Handler previous =
        MessageBoxSeam::SetHandler([&asked](const MessageBoxSeam::Request& request) {
            asked.push_back(request.textKey);
            return request.textKey == QLatin1String("ExportSceneOverwriteText")
                       ? MessageBoxSeam::IDCANCEL
                       : MessageBoxSeam::IDOK;
        });
    existing.Run(Commands::ID_EXPORT_CONFIG);
    MessageBoxSeam::SetHandler(previous);
    EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("ExportConfigText"),
                                           QStringLiteral("ExportSceneOverwriteText")}));
    EXPECT_TRUE(existing.Written().empty());
}
