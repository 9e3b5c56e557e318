/*
 * Drives the STM32, ARM and FPGA upgrade commands through a rig that supplies the file, the
 * password and the dialog answers, and compares the bytes written to the link with frames worked
 * out by hand. A run sends its start frame first and goes on only as the test feeds in the
 * device's answers, so the order of Run, Feed and Written matters. Refusals are checked by what is
 * absent: no bytes and no progress window, just the message key. The firmware identifier check and
 * the choice behind the hardware upgrade dialog are also tested on their own, without a link.
 */
#include "HexBytes.h"
#include "TransferCommandsRig.h"
#include "TransferTestSupport.h"
#include "link/protocol/HexText.h"
#include "link/session/DeviceConnector.h"
#include "maintenance/ArmFirmwareCheck.h"
#include "maintenance/FirmwareUpgradeCommands.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using Commands = FirmwareUpgradeCommands;

QString Hex(const QByteArray& bytes)
{
    return HexText(bytes);
}

// A firmware file of size bytes whose identifier (four bytes, big-endian) stands offset bytes
// before its end.
QByteArray Firmware(int size, int offsetFromEnd, quint32 identifier)
{
    QByteArray bytes = FileContent(size, 9);
    for (int i = 0; i < 4; ++i) {
        // Shifts of 24, 16, 8 and 0 put the highest byte first: 0x003750A0 at 256 before the end
        // of 300000 bytes gives 00 37 50 A0 from position 299744. The offset must be at least 4
        // and at most size, or the write leaves the array.
        bytes[size - offsetFromEnd + i] = static_cast<char>(identifier >> (24 - 8 * i));
    }
    return bytes;
}

} // namespace

// The STM32 upgrade of a 5000-byte fw.bin of zeros over the serial link, driven by the receiver's
// 'C' and ACK as a device's boot loader sends them.
TEST(Stm32Upgrade, SendsTheStartThenTheBlockListOfTheFileAsTheReceiverAsks)
{
    TransferCommandsRig rig;
    rig.Serial();
    rig.m_file = rig.WriteFile(QStringLiteral("fw.bin"), QByteArray(5000, '\0'));
    int finished = 0;
    QObject::connect(&rig.Transfer(), &TransferRun::Finished, [&finished] { ++finished; });
    rig.Run(Commands::ID_STM32_UPGRADE);

    ASSERT_EQ(rig.m_windows.size(), 1u);
    EXPECT_EQ(rig.m_windows[0].modeText, QLatin1String("Upgrade"));
    // No model was set on the rig, so 20 is the one it starts with; the cases below that set none
    // rely on this too.
    EXPECT_EQ(rig.m_windows[0].modelCode, 20);
    const char kReady = 'C';
    const char kAck = '\x06';
    // Each byte is fed alone, as every answer may release the next entry. Ten bytes bring out nine
    // entries, so one of them releases nothing, and the last ACK brings the closing header.
    for (const char byte : {kReady, kReady, kAck, kReady, kAck, kAck, kAck, kAck, kAck, kAck}) {
        rig.Feed(QByteArray(1, byte));
    }
    const std::vector<QByteArray> written = rig.Written();
    // The start frame, then nine entries: '1', the header, five blocks, EOT, the closing header.
    ASSERT_EQ(written.size(), 10u);
    EXPECT_EQ(Hex(written[0]), QLatin1String("E9 01 A2 00 00 8C 0D 0A"));
    EXPECT_EQ(Hex(written[1]), QLatin1String("31"));
    // SOH 00 FF, "fw.bin" NUL "5000" NUL, 116 zeros, the CRC worked out by hand.
    EXPECT_EQ(Hex(written[2]), QLatin1String("01 00 FF 66 77 2E 62 69 6E 00 35 30 30 30 00") +
                                   QStringLiteral(" 00").repeated(116) + QLatin1String(" 5A FC"));
    // The first four blocks hold 4096 of the 5000 zeros. Each is 02, the block number and 255
    // minus that number, then 1024 data bytes and a two-byte CRC, which is zero for all-zero data;
    // hence the 1024 + 2 zeros.
    for (int block = 1; block <= 4; ++block) {
        QByteArray expected(3, '\0');
        expected[0] = '\x02';
        expected[1] = static_cast<char>(block);
        expected[2] = static_cast<char>(255 - block);
        expected.append(QByteArray(1024 + 2, '\0'));
        EXPECT_EQ(written[std::size_t(2 + block)], expected) << "block " << block;
    }
    // 5000 - 4096 leaves 904 bytes, and 120 bytes of 1A fill the block to 1024. The CRC covers the
    // filling as well and goes out high byte first.
    const QByteArray lastData = QByteArray(904, '\0') + QByteArray(120, '\x1A');
    const quint16 crc = ReferenceCrc(lastData);
    EXPECT_EQ(written[7], QByteArray("\x02\x05\xFA", 3) + lastData + QByteArray(1, char(crc >> 8)) +
                              QByteArray(1, char(crc & 0xFF)));
    EXPECT_EQ(Hex(written[8]), QLatin1String("04"));
    // The closing header has an empty name: 128 zero bytes and a CRC of zero make the 130. The run
    // counts as finished once it is sent, without a further answer.
    EXPECT_EQ(Hex(written[9]), QLatin1String("01 00 FF") + QStringLiteral(" 00").repeated(130));
    EXPECT_EQ(finished, 1);
}

// What is refused before anything goes out, with the reason shown and no progress window.
TEST(FirmwareUpgrades, AFileOrLinkThatCannotServeIsRefusedBeforeAnythingIsSent)
{
    struct Case
    {
        const char* name;
        int command;
        QString fileName;
        QByteArray content;
        bool linkOpen;
        const char* key;
    };
    // Each row has one reason to be refused. The long name takes 124 characters, which with the
    // six digits of 100000 and two NULs makes 132, more than the header's 128 bytes. The ARM file
    // for the closed link carries the identifier 0 that model 20 expects, so only the link can
    // stop it.
    const Case cases[] = {
        {"empty STM32 file", Commands::ID_STM32_UPGRADE, QStringLiteral("fw.bin"), QByteArray(),
         true, "TransferFileEmptyText"},
        {"name too long for the header", Commands::ID_STM32_UPGRADE,
         QString(120, QLatin1Char('n')) + QStringLiteral(".bin"), QByteArray(100000, 'x'), true,
         "TransferFileNameText"},
        {"STM32 with the link down", Commands::ID_STM32_UPGRADE, QStringLiteral("fw.bin"),
         QByteArray(10, 'x'), false, "NetConnectStateText"},
        {"empty ARM file", Commands::ID_ARM_UPGRADE, QStringLiteral("arm.bin"), QByteArray(), true,
         "TransferFileEmptyText"},
        {"ARM file of another model", Commands::ID_ARM_UPGRADE, QStringLiteral("arm.bin"),
         Firmware(20000, 10240, 0x00007210), true, "ARMNotMatchDeviceText"},
        {"ARM with the link down", Commands::ID_ARM_UPGRADE, QStringLiteral("arm.bin"),
         Firmware(20000, 10240, 0), false, "NetConnectStateText"},
    };
    for (const Case& c : cases) {
        TransferCommandsRig rig;
        // Without boot mode the ARM command would offer the switch to the boot loader and never
        // reach the checks on the file.
        rig.m_rig.channel.SetBootMode(true);
        rig.m_file = rig.WriteFile(c.fileName, c.content);
        if (!c.linkOpen) {
            rig.m_rig.network.Close();
        }
        rig.Run(c.command);
        EXPECT_TRUE(rig.Written().empty()) << c.name;
        EXPECT_TRUE(rig.m_windows.empty()) << c.name;
        EXPECT_EQ(rig.m_boxes.TextKeys(), std::vector<QString>{QLatin1String(c.key)}) << c.name;
    }
}

// An empty key means the file is accepted. Separation models have the identifier 256 bytes before
// the end, processors 10240, and the file must be longer than that distance: 257 bytes pass and
// 256 do not, 10241 pass and 10240 do not. Model 20 expects four zero bytes there, so a file with
// 0x7250, right for model 35, is refused.
TEST(ArmFirmwareCheck, TheIdentifierStandsWhereTheKindPutsIt)
{
    struct Case
    {
        const char* name;
        DeviceKind kind;
        ModelCode model;
        QByteArray file;
        const char* key;
    };
    const Case cases[] = {
        {"separation 106, its identifier", DeviceKind::Separation, 106,
         Firmware(300000, 256, 0x003750A0), ""},
        {"separation 106, the 107's identifier", DeviceKind::Separation, 106,
         Firmware(300000, 256, 0x003750B0), "ARMNotMatchDeviceText"},
        {"separation, 256 bytes", DeviceKind::Separation, 105, QByteArray(256, '\0'),
         "ARMFileSizeErrorText"},
        {"separation, 257 bytes read at 1 to 4", DeviceKind::Separation, 105,
         Firmware(257, 256, 0x00003700), ""},
        {"processor 35", DeviceKind::Processor, 35, Firmware(10241, 10240, 0x00007250), ""},
        {"processor 20 expects zeros", DeviceKind::Processor, 20,
         Firmware(50000, 10240, 0x00007250), "ARMNotMatchDeviceText"},
        {"processor 20, zeros", DeviceKind::Processor, 20, Firmware(50000, 10240, 0), ""},
        {"processor, 10,240 bytes", DeviceKind::Processor, 20, QByteArray(10240, '\0'),
         "ARMFileSizeErrorText"},
        {"video wall takes any file", DeviceKind::VideoWall, 9, QByteArray(3, 'x'), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckArmFirmware(c.kind, c.model, c.file), QLatin1String(c.key)) << c.name;
    }
}

// Normal mode: the switch to the boot loader goes out and the link is dropped 200 ms later.
TEST(ArmUpgrade, TheBootFlagIsSetOnlyWhenTheSwitchWentOut)
{
    {
        TransferCommandsRig rig;
        int disconnects = 0;
        // The upgrade drops the link through the command registry, so a counting handler stands in
        // for the real disconnect.
        rig.m_rig.commands.Register(DeviceConnector::ID_DISCONNECT, [&](int) { ++disconnects; });
        rig.Run(Commands::ID_ARM_UPGRADE);
        EXPECT_EQ(rig.m_boxes.TextKeys(),
                  std::vector<QString>{QStringLiteral("ARMRebootModeText")});
        // The flag is already set when Run returns, whereas the disconnect comes from a timer and
        // needs the event loop to turn.
        EXPECT_TRUE(rig.m_rig.channel.Connection().m_bootMode);
        ASSERT_EQ(rig.Written().size(), 1u);
        EXPECT_EQ(Hex(rig.Written()[0]), QLatin1String("E9 01 2C 00 00 16 0D 0A"));
        EXPECT_TRUE(SpinEventLoop([&] { return disconnects == 1; }));
    }

    // Without the service password nothing happens.
    TransferCommandsRig refused;
    refused.m_passwordTyped = false;
    refused.Run(Commands::ID_ARM_UPGRADE);
    EXPECT_TRUE(refused.m_boxes.TextKeys().empty());
    EXPECT_TRUE(refused.Written().empty());
}

// Boot loader: the file of the model goes in A5 frames, the first on the device's EB answer.
TEST(ArmUpgrade, InTheBootLoaderTheFileGoesFrameByFrame)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Separation, 106);
    rig.m_rig.channel.SetBootMode(true);
    const QByteArray file = Firmware(300000, 256, 0x003750A0);
    rig.m_file = rig.WriteFile(QStringLiteral("arm.bin"), file);
    rig.Run(Commands::ID_ARM_UPGRADE);
    ASSERT_EQ(rig.m_windows.size(), 1u);
    EXPECT_EQ(rig.m_windows[0].modeText, QLatin1String("Import"));
    ASSERT_EQ(rig.Written().size(), 1u);
    EXPECT_EQ(Hex(rig.Written()[0]), QLatin1String("EA 01 A5 00 0D EA 00 00 00 01 88 0D 0A"));

    // The file's first block waits for this answer; until then only the start frame has been
    // written.
    rig.Feed(TransferAnswer(0xA5, 0xEB));
    ASSERT_EQ(rig.Written().size(), 2u);
    // Block 0 of 293 (0x0125), 1024 bytes: length 0x040D.
    const QByteArray block0 = rig.Written()[1];
    // The length counts the whole frame: 10 bytes ahead of the data, 1024 of data and 3 after it
    // make 1037, or 0x040D. 300000 bytes need 293 blocks, the last one partly filled.
    EXPECT_EQ(Hex(block0.left(10)), QLatin1String("EA 01 A5 04 0D 5A 00 00 01 25"));
    EXPECT_EQ(block0.mid(10, 1024), file.left(1024));
}

// The monitor cards of a separation device: its three windows closed 200 ms apart, then the start
// frame of kind AC with all fifteen cards.
TEST(FpgaUpgrade, ClosesTheDevicesWindowsThenStartsTheChosenKind)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Separation, 106);
    rig.m_windowCount = 3;
    const QString file = rig.WriteFile(QStringLiteral("monitor.bin"), QByteArray(2000, 'm'));
    int offered = -1;
    // Stands in for the dialog: it fills in the choice as the operator would, and returning true
    // means OK.
    rig.m_hardwareChoice = [&](HardwareUpgradeChoice& choice) {
        offered = choice.CardCount(HardwareUpgradeChoice::kInputKind);
        choice.SetKind(2, true);
        choice.SetFile(2, file);
        return true;
    };
    rig.Run(Commands::ID_FPGA_UPGRADE);
    EXPECT_EQ(offered, 4);
    EXPECT_EQ(rig.m_windowsCleared, 1);
    // The window closings are spaced by timers, so the start frame and the progress window appear
    // only after the event loop has run for a while.
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.m_windows.empty(); }, 5000));
    const std::vector<QByteArray> written = rig.Written();
    // Three window frames, numbered 00 to 02, come before the start frame. That one is 0x21 = 33
    // bytes long: 15 up to the card count, 15 flags, then the checksum and 0D 0A, which left(30)
    // cuts off.
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(Hex(written[0]), QLatin1String("E9 01 69 00 00 53 0D 0A"));
    EXPECT_EQ(Hex(written[1]), QLatin1String("E9 01 69 01 00 54 0D 0A"));
    EXPECT_EQ(Hex(written[2]), QLatin1String("E9 01 69 02 00 55 0D 0A"));
    // 2000 = 0x07D0 bytes, fifteen flags 01.
    EXPECT_EQ(Hex(written[3].left(30)),
              QLatin1String("EA 01 AC 00 21 EA 00 00 00 01 00 00 07 D0 0F") +
                  QStringLiteral(" 01").repeated(15));
    EXPECT_EQ(rig.m_windows[0].modelCode, std::nullopt);
    EXPECT_EQ(rig.m_controller->Transfers().m_replies.CurrentUpgradeKind(), 2);

    // Outside the separation kind the command does nothing after the password.
    TransferCommandsRig processor;
    processor.m_hardwareChoice = [](HardwareUpgradeChoice&) {
        ADD_FAILURE() << "the dialog opened";
        return false;
    };
    processor.Run(Commands::ID_FPGA_UPGRADE);
    EXPECT_TRUE(processor.Written().empty());
}

// With the link down the ARM upgrade says so at once, in either stage: no question about the
// boot loader, no file dialog, no flag, no disconnect.
TEST(ArmUpgrade, ALinkThatIsDownIsToldBeforeAnyQuestion)
{
    for (const bool bootMode : {false, true}) {
        TransferCommandsRig rig;
        rig.m_rig.channel.SetBootMode(bootMode);
        int disconnects = 0;
        rig.m_rig.commands.Register(DeviceConnector::ID_DISCONNECT, [&](int) { ++disconnects; });
        rig.m_rig.network.Close();
        rig.Run(Commands::ID_ARM_UPGRADE);
        EXPECT_EQ(rig.m_boxes.TextKeys(),
                  std::vector<QString>{QStringLiteral("NetConnectStateText")})
            << bootMode;
        // The flag must stay as the case set it, whether on or off.
        EXPECT_EQ(rig.m_rig.channel.Connection().m_bootMode, bootMode);
        EXPECT_EQ(rig.m_filesAsked, 0) << bootMode;
        EXPECT_TRUE(rig.Written().empty()) << bootMode;
        QCoreApplication::processEvents();
        EXPECT_EQ(disconnects, 0) << bootMode;
    }
}

// A file chosen but no card to take it: the operator is told, and nothing goes out.
TEST(FpgaUpgrade, AChoiceWithoutACardIsRefusedWithItsMessage)
{
    TransferCommandsRig rig;
    rig.SetModel(DeviceKind::Separation, 106);
    const QString file = rig.WriteFile(QStringLiteral("input.bin"), QByteArray(2000, 'i'));
    rig.m_hardwareChoice = [&](HardwareUpgradeChoice& choice) {
        choice.SetKind(HardwareUpgradeChoice::kInputKind, true);
        choice.SetFile(HardwareUpgradeChoice::kInputKind, file);
        // Choosing the kind ticks all its cards, so they have to be unticked one by one to reach
        // the refusal.
        for (int card = 0; card < choice.CardCount(HardwareUpgradeChoice::kInputKind); ++card) {
            choice.SetCard(HardwareUpgradeChoice::kInputKind, card, false);
        }
        return true;
    };
    rig.Run(Commands::ID_FPGA_UPGRADE);
    EXPECT_EQ(rig.m_boxes.TextKeys(),
              std::vector<QString>{QStringLiteral("UpgradeCardNotChosenText")});
    EXPECT_TRUE(rig.Written().empty());
    EXPECT_TRUE(rig.m_windows.empty());
    // The refusal comes before the device's windows are touched, so a rejected choice changes
    // nothing on the device.
    EXPECT_EQ(rig.m_windowsCleared, 0);
}

// What keeps the hardware upgrade dialog open on OK: a missing file first, then no card.
TEST(HardwareUpgradeChoice, OkNeedsTheFileAndACard)
{
    TransferCommandsRig files;
    const QString file = files.WriteFile(QStringLiteral("fpga.bin"), QByteArray(10, 'f'));
    struct Case
    {
        const char* name;
        int inputCards;
        int kind;
        bool withFile;
        bool untickCards;
        const char* key;
    };
    // Kind -1 leaves every kind unchecked. Where a file and cards are both in doubt, the missing
    // file is named first. Monitor cards have no count of their own to meet, so they pass even
    // with zero input cards.
    const Case cases[] = {
        {"nothing checked", 4, -1, true, false, "UpgradeCardNotChosenText"},
        {"input without a file", 4, 0, false, false, "InputUpgradeFileErrorText"},
        {"input with its cards unticked", 4, 0, true, true, "UpgradeCardNotChosenText"},
        {"input on a device without input cards", 0, 0, true, false, "UpgradeCardNotChosenText"},
        {"input with its cards", 4, 0, true, false, ""},
        {"monitor cards, all or none", 0, 2, true, false, ""},
    };
    for (const Case& c : cases) {
        HardwareUpgradeChoice choice(0, c.inputCards, 2, {});
        const int kind = c.kind < 0 ? 0 : c.kind;
        if (c.kind >= 0) {
            choice.SetKind(kind, true);
        }
        choice.SetFile(kind, c.withFile ? file : QString());
        if (c.untickCards) {
            for (int card = 0; card < c.inputCards; ++card) {
                choice.SetCard(kind, card, false);
            }
        }
        EXPECT_EQ(choice.RefusalKey(), QLatin1String(c.key)) << c.name;
    }
}

TEST(HardwareUpgradeChoice, KindsExcludeEachOtherAndTheirCardsFollow)
{
    HardwareUpgradeChoice choice(0, 4, 20, {});
    // Twenty output cards are more than the fifteen flags of an entry can hold, so the count is
    // cut to 15 and CardsCut reports it.
    EXPECT_TRUE(choice.CardsCut());
    EXPECT_EQ(choice.CardCount(HardwareUpgradeChoice::kOutputKind), 15);
    choice.SetKind(0, true);
    // Reads the flags anew on each call, so it shows the state after the latest change. Begin and
    // end come from separate calls, which needs EntriesChosen to return the same stored entries
    // each time.
    const auto flags = [&](int kind) {
        return std::vector<int>(choice.EntriesChosen()[std::size_t(kind)].cardFlags.begin(),
                                choice.EntriesChosen()[std::size_t(kind)].cardFlags.end());
    };
    std::vector<int> fourCards(15, 0);
    std::fill_n(fourCards.begin(), 4, 1);
    EXPECT_EQ(flags(0), fourCards);
    choice.SetKind(1, true);
    EXPECT_EQ(choice.EntriesChosen()[0].selected, 0);
    EXPECT_EQ(flags(0), std::vector<int>(15, 0));
    EXPECT_EQ(flags(1), std::vector<int>(15, 1));
    choice.SetCard(1, 14, false);
    // Valid cards are 0 to 14; a number past the end is ignored, and card 14 stays unticked.
    choice.SetCard(1, 15, true); // no sixteenth card
    EXPECT_EQ(flags(1).back(), 0);
    EXPECT_EQ(choice.MissingFileKey(), QLatin1String("OutputUpgradeFileErrorText"));
    choice.SetKind(3, true);
    EXPECT_EQ(flags(1), std::vector<int>(15, 0));
    EXPECT_EQ(choice.MissingFileKey(), QLatin1String("SyncUpgradeFileErrorText"));
    choice.SetKind(3, false);
    // With no kind selected no file is missing, even though none was ever set.
    EXPECT_TRUE(choice.MissingFileKey().isEmpty());
}
