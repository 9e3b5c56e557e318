#include "HexBytes.h"
#include "TransferCommandsRig.h"
#include "link/protocol/HexText.h"
#include "maintenance/ConfigTransferCommands.h"
#include "maintenance/replies/BlockImport.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Commands = ConfigTransferCommands;
using namespace std::chrono_literals;

// The device's answer to an import block: an intact EA frame of command 87.
const char* const kImportAnswer = "EA 01 87 00 09 00 7B 0D 0A";

} // namespace

// 1000 zero bytes on a processor model: blocks of 400, 400 and 200 bytes, each after the device
// answered the one before; the progress follows the answers and the last one finishes at 100.
TEST(BlockImport, SendsEachBlockOnceThePauseHasPassedAndTheDeviceAnswered)
{
    TransferCommandsRig rig;
    rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), QByteArray(1000, '\0'));
    std::vector<int> percents;
    QObject::connect(&rig.Transfer(), &TransferRun::PercentChanged,
                     [&percents](int percent) { percents.push_back(percent); });
    rig.Run(Commands::ID_IMPORT_CONFIG);
    EXPECT_EQ(rig.m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("ImportConfigText")});
    ASSERT_EQ(rig.m_windows.size(), 1u);
    EXPECT_EQ(rig.m_windows[0].modeText, QLatin1String("Import"));
    ASSERT_EQ(rig.Written().size(), 1u);
    EXPECT_EQ(HexText(rig.Written()[0].left(8)), QLatin1String("EA 01 87 01 9B 00 00 00"));

    // Without the device's answer the next block waits, however long the pause has passed.
    EXPECT_FALSE(SpinEventLoop([&] { return rig.Written().size() > 1; }, 300));
    rig.Feed(HexBytes(QLatin1String(kImportAnswer)));
    ASSERT_TRUE(SpinEventLoop([&] { return rig.Written().size() == 2; }));
    EXPECT_EQ(HexText(rig.Written()[1].left(8)), QLatin1String("EA 01 87 01 9B 00 00 01"));
    rig.Feed(HexBytes(QLatin1String(kImportAnswer)));
    ASSERT_TRUE(SpinEventLoop([&] { return rig.Written().size() == 3; }));
    EXPECT_EQ(rig.Written()[2], HexBytes(QStringLiteral("EA 01 87 00 D3 00 00 02")) +
                                    QByteArray(200, '\0') + HexBytes(QStringLiteral("47 0D 0A")));
    EXPECT_EQ(rig.Written()[2].size(), 211);
    EXPECT_EQ(percents, (std::vector<int>{33, 66}));
    rig.Feed(HexBytes(QLatin1String(kImportAnswer)));
    EXPECT_EQ(percents, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(rig.Transfer().Current(), TransferRun::Kind::None);
}

// Nothing to send, or no link to send on: the reason is shown before anything goes out.
TEST(BlockImport, AnEmptyFileOrALinkThatIsDownIsRefused)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        bool linkOpen;
        const char* key;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), true, "TransferFileEmptyText"},
        {"link down", QByteArray(1000, '\0'), false, "NetConnectStateText"},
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
        EXPECT_EQ(rig.m_boxes.TextKeys(),
                  (std::vector<QString>{QStringLiteral("ImportConfigText"), QLatin1String(c.key)}))
            << c.name;
    }
}

// A block the device never answers ends the import with its message once the bound has passed;
// a connection that ends ends it at once with the link's text.
TEST(BlockImport, ABlockThatIsNotAnsweredOrALostLinkEndsTheImport)
{
    for (const bool linkLost : {false, true}) {
        TransferCommandsRig rig;
        rig.m_rig.events.NotifyConnected();
        rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), QByteArray(1000, '\0'));
        QString failure;
        QObject::connect(&rig.Transfer(), &TransferRun::Failed,
                         [&failure](const QString& key, const QString&) { failure = key; });
        rig.Run(Commands::ID_IMPORT_CONFIG);
        if (linkLost) {
            rig.m_rig.network.Close();
            rig.m_rig.events.NotifyDisconnected();
        }
        ASSERT_TRUE(SpinEventLoop([&] { return !failure.isEmpty(); }, 30000));
        EXPECT_EQ(failure,
                  QLatin1String(linkLost ? "NetConnectStateText" : "ImportAllDataFailText"));
        EXPECT_EQ(rig.Written().size(), 1u);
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

// The separation models import in data frames, one per acknowledgement, after the control frame.
TEST(TransferImport, TheSeparationModelsSendTheControlFrameFirst)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Separation, 107);
    rig.m_file = rig.WriteFile(QStringLiteral("data.bin"), QByteArray(3000, 'd'));
    rig.Run(Commands::ID_IMPORT_CONFIG);
    ASSERT_EQ(rig.Written().size(), 1u);
    EXPECT_EQ(HexText(rig.Written()[0]), QLatin1String("EA 01 A3 00 0D EA 00 00 00 01 86 0D 0A"));
    ASSERT_EQ(rig.m_windows.size(), 1u);
    EXPECT_EQ(rig.m_windows[0].modelCode, 107);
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
