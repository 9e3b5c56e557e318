/*
 * Tests the hot-backup, product-type and mode-effect commands at two levels: the frame builders
 * with plain values, and the commands run in a session against a simulated device. One command id
 * serves two dialogs, and the model code decides whether the backup or the product-type dialog
 * opens. The fake dialogs record what they were opened with and return the answer a test has set;
 * no answer means Cancel. An accepted answer is checked, then stored and sent, so tests compare
 * the stored state with the frames that arrived. The fixture opens the link during set-up, which
 * leaves each test to pick a model, set an answer and dispatch.
 */
#include "settings/ProductCommands.h"

#include "SettingsRig.h"
#include "settings/ProductFrames.h"

#include <QObject>

namespace {

// The frame's bytes as written, followed by the low byte of their sum and 0D 0A.
QString Sealed(const QString& bytes)
{
    unsigned sum = 0;
    for (const QString& byte : bytes.split(u' ')) {
        // Works out the check byte apart from the tested code. E9 + 01 + 08 + 05 + 06 is 0xFD, so
        // FD is appended; of a larger sum only the low byte stays.
        sum += byte.toUInt(nullptr, 16);
    }
    // The zero fill keeps a check byte below 10 hex at two digits, and capitals match the received
    // text.
    return QStringLiteral("%1 %2 0D 0A")
        .arg(bytes, QStringLiteral("%1").arg(sum & 0xFFU, 2, 16, QLatin1Char('0')).toUpper());
}

// The frame text as the received frames show it.
QString Spaced(const QString& frameText)
{
    // fromHex skips characters that are not hex digits, so the text may come with or without
    // spaces.
    return QString::fromLatin1(QByteArray::fromHex(frameText.toLatin1()).toHex(' ').toUpper());
}

TEST(ProductFrames, BackupCodeLeavesOutTheRowsOwnInput)
{
    struct Case
    {
        int index, row, noBackup, code;
    };
    // Index 0 means no backup and gives the third argument. Other indexes count the inputs with
    // the row's own left out: row 2 offers inputs 0, 1 and 3, so index 2 is input 1 and index 3 is
    // input 3. In row 5 index 1 is input 0.
    for (const Case c : {Case{3, 2, 4, 3}, Case{2, 2, 4, 1}, Case{0, 2, 4, 4}, Case{0, 0, 6, 6},
                         Case{5, 0, 6, 5}, Case{1, 0, 6, 1}, Case{1, 5, 6, 0}}) {
        EXPECT_EQ(ProductFrames::BackupCode(c.index, c.row, c.noBackup), c.code)
            << c.index << " in row " << c.row;
    }
}

TEST(ProductFrames, NameFrameEncodesAsciiAndGb2312Characters)
{
    struct Case
    {
        QString name;
        QString bytes;
    };
    // The fourth byte is the length of the whole frame: four bytes in front, two for each
    // character, then the check byte, 0D and 0A. AB gives 4 + 4 + 3 = 11, written 0B. An empty
    // name goes out as five X. A character beyond the BMP takes two QChar units in the string but
    // a single FF FF here.
    const Case cases[] = {
        {QStringLiteral("AB"), QStringLiteral("EA 01 FB 0B 00 41 00 42")},
        {QString(), QStringLiteral("EA 01 FB 11 00 58 00 58 00 58 00 58 00 58")},
        // 啊 is B0A1, ¤ (U+00A4) is A1E8 though it lies just above the single-byte range.
        {QStringLiteral("A\u554A\u00A4z"), QStringLiteral("EA 01 FB 0F 00 41 B0 A1 A1 E8 00 7A")},
        // Up to U+00A3 a character goes as itself, the C1 controls and the Latin-1 signs too;
        // above it only the Latin-1 characters GB2312 holds have a code (§ A1EC), ¥ has none.
        {QStringLiteral("\u0080\u009F\u00A0\u00A3\u00A5\u00A7"),
         QStringLiteral("EA 01 FB 13 00 80 00 9F 00 A0 00 A3 FF FF A1 EC")},
        // The euro sign and a character beyond the BMP have no GB2312 code.
        {QStringLiteral("\u20AC") + QString::fromUcs4(U"\U0001F600"),
         QStringLiteral("EA 01 FB 0B FF FF FF FF")},
    };
    for (const Case& c : cases) {
        const BuiltFrame frame = ProductFrames::ProductNameFrame(c.name);
        ASSERT_FALSE(frame.IsRefused()) << c.name.toStdString();
        EXPECT_EQ(Spaced(frame.text), Sealed(c.bytes)) << c.name.toStdString();
    }
    // The limit counts characters, not encoded bytes. The escape takes exactly four hex digits, so
    // this is one Chinese character followed by 23456, six in all.
    EXPECT_FALSE(ProductFrames::ProductNameFrame(QStringLiteral("\u554A23456")).IsRefused());
    const BuiltFrame tooLong = ProductFrames::ProductNameFrame(QStringLiteral("1234567"));
    EXPECT_TRUE(tooLong.text.isEmpty());
    EXPECT_EQ(tooLong.refusalKey, QStringLiteral("PModelLengthLimitText"));
    EXPECT_EQ(tooLong.refusalInsert, QStringLiteral("6"));
}

TEST(ProductCommands, ModelChoosesItsDialog)
{
    using Kind = BackupDialogKind;
    // No kind means that the code has no backup dialog; code 1 is used further down to reach the
    // product-type dialog.
    const std::pair<int, std::optional<Kind>> cases[] = {
        {0, Kind::Backup727},   {9, Kind::Backup727},  {8, Kind::Backup713}, {36, Kind::Backup729},
        {23, Kind::Backup3100}, {27, Kind::Backup727}, {29, std::nullopt},   {1, std::nullopt},
    };
    for (const auto& [code, kind] : cases) {
        EXPECT_EQ(ProductCommands::BackupDialogOf(code), kind) << code;
    }
}

class ProductCommandsTest : public testing::Test
{
protected:
    // commands is declared last, so the recorders and the session exist before it is built and are
    // still there when it is destroyed.
    ProductCommandsTest()
        : frame({}), rig(FrameEnvironment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), &context, Dialogs())
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Processor);
    }

    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        // The device already listens when the link opens, so the first frame finds a receiver.
        ASSERT_TRUE(rig.OpenLink(device));
    }

    // The callbacks hold the fixture and not a copy of the answers, so a test can change an answer
    // between two dispatches.
    ProductDialogs Dialogs()
    {
        ProductDialogs dialogs;
        dialogs.hotBackup = [this](const InputBackupOpening& opening) {
            backupOpenings.push_back(opening);
            return backupAnswer;
        };
        dialogs.productType = [this](int, const ProductTypeChoice& shown) {
            productShown = shown;
            return productAnswer;
        };
        dialogs.modeEffect = [this](const LanguageText&, int, int code, int sixtieths) {
            effectShown = {code, sixtieths};
            return effectAnswer;
        };
        return dialogs;
    }

    void BecomeModel(ModelCode code) { rig.session.Profile().SetModelCode(code); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    QObject context;
    std::vector<InputBackupOpening> backupOpenings;
    std::optional<InputBackupAnswer> backupAnswer;
    std::optional<ProductTypeChoice> productShown;
    std::optional<ProductTypeChoice> productAnswer;
    UserModeChoice::ModeEffect effectShown;
    std::optional<UserModeChoice::ModeEffect> effectAnswer;
    ProductCommands commands;
};

TEST_F(ProductCommandsTest, HotBackupIsCaptionedProductTypeOnThoseModels)
{
    // The texts are filled once and not again after a model change, so the caption has to follow
    // the model by itself.
    rig.session.Device().Texts().FillRibbonCaptions(0);
    const auto caption = [this](int command) {
        return rig.session.Device().Commands().State(command).value_or(CommandState{}).caption;
    };
    for (const auto& [code, text] : {std::pair{13, "Product Type"}, std::pair{20, "Hot Backup"}}) {
        BecomeModel(code);
        EXPECT_EQ(caption(ProductCommands::ID_HOT_BACKUP), QString::fromLatin1(text)) << code;
    }
    EXPECT_EQ(caption(ProductCommands::ID_MODE_EFFECT), QStringLiteral("Mode Effect"));
}

TEST_F(ProductCommandsTest, BackupSendsOnlyTheChangedRowsWithTheirCodes)
{
    BecomeModel(20);
    commands.InputBackup() = {0, 2, 0, 0, 0, 0};
    // Rows 0 and 2 change; row 1 keeps index 2 and stays silent. Index 1 in row 0 is input 1 and
    // index 3 in row 2 is input 3, because each list skips its own row.
    backupAnswer = InputBackupAnswer{{1, 2, 3, 0, 0, 0}, {}};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    ASSERT_EQ(backupOpenings.size(), 1U);
    EXPECT_EQ(backupOpenings[0].kind, BackupDialogKind::Backup729);
    EXPECT_EQ(backupOpenings[0].rows, (std::vector<int>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(FramesAfter(device, 2), (QStringList{Sealed(QStringLiteral("E9 01 08 00 01")),
                                                   Sealed(QStringLiteral("E9 01 08 02 03"))}));
    EXPECT_EQ(commands.InputBackup(), (std::array<int, 6>{1, 2, 3, 0, 0, 0}));

    // The 3100 has four rows and no-backup code 4; Cancel keeps everything.
    BecomeModel(23);
    backupAnswer.reset();
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    // The stored entries survive the model change: this dialog opens on the first four of the six.
    EXPECT_EQ(backupOpenings.back().rows, (std::vector<int>{1, 2, 3, 0}));
    backupAnswer = InputBackupAnswer{{0, 2, 3, 0}, {}};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    EXPECT_EQ(FramesAfter(device, 3).back(), Sealed(QStringLiteral("E9 01 08 00 04")));
}

// Input 6 of a 729 set back to no backup; a list index past the inputs, or a channel code the
// device lacks, names no input: that row is neither stored nor sent.
TEST_F(ProductCommandsTest, BackupToNoneSendsTheNoBackupCodeAndDropsIndexesPastTheList)
{
    BecomeModel(20);
    commands.InputBackup() = {0, 0, 0, 0, 0, 2};
    // With six inputs a row's list runs from 0 to 5, so 6 and -1 both fall outside it. The one
    // valid change is row 5, from 2 to 0.
    backupAnswer = InputBackupAnswer{{6, -1, 0, 0, 0, 0}, {}};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    EXPECT_EQ(FramesAfter(device, 1), QStringList{Sealed(QStringLiteral("E9 01 08 05 06"))});
    // The check byte is spelled out here, which also pins down the Sealed helper.
    EXPECT_EQ(FramesAfter(device, 1).front(), QStringLiteral("E9 01 08 05 06 FD 0D 0A"));
    // The count is taken after delivery, so a late extra frame would be noticed.
    ASSERT_TRUE(Delivered(rig.session, device, 300));
    EXPECT_EQ(device.Frames().size(), 1U);
    EXPECT_EQ(commands.InputBackup(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));

    BecomeModel(4);
    // This dialog returns a code beside each index. Codes 4 and -1 rule out the first two rows;
    // the third stands for input 1, so entry 1 becomes 1 and is sent.
    backupAnswer = InputBackupAnswer{{1, 1, 1}, {4, -1, 1}};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    EXPECT_EQ(FramesAfter(device, 2).back(), Sealed(QStringLiteral("E9 01 08 01 01")));
    ASSERT_TRUE(Delivered(rig.session, device, 300));
    EXPECT_EQ(device.Frames().size(), 2U);
    EXPECT_EQ(commands.InputBackup(), (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
}

// The 713 dialog shows entry 0, 2, 1 in rows S1, S2, S3 and sets inputs 00, 02, 01.
TEST_F(ProductCommandsTest, Backup713MapsItsRowsAndSendsTheDialogsCode)
{
    BecomeModel(4);
    commands.InputBackup() = {1, 2, 3, 0, 0, 0};
    // Only the second row changes: it stands for entry 2, which goes from 3 to 0 and sends the
    // dialog's code 1. The other two match entries 0 and 1, so their code 9 is not sent.
    backupAnswer = InputBackupAnswer{{1, 0, 2}, {9, 1, 9}};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    ASSERT_EQ(backupOpenings.size(), 1U);
    EXPECT_EQ(backupOpenings[0].rows, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(FramesAfter(device, 1), QStringList{Sealed(QStringLiteral("E9 01 08 02 01"))});
    ASSERT_TRUE(Delivered(rig.session, device, 300));
    EXPECT_EQ(device.Frames().size(), 1U);
    EXPECT_EQ(commands.InputBackup(), (std::array<int, 6>{1, 2, 0, 0, 0, 0}));
}

TEST_F(ProductCommandsTest, ProductTypeSendsTheNameOnlyForTheSecondType)
{
    BecomeModel(13);
    productAnswer = ProductTypeChoice{false, QString()};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    ASSERT_TRUE(productShown);
    EXPECT_TRUE(productShown->firstType);
    EXPECT_EQ(productShown->name, QStringLiteral("XXXXX"));
    // The type frame goes first and the name second, with the empty answer replaced by five X.
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{Sealed(QStringLiteral("E9 00 FA 99 99")),
                           Sealed(QStringLiteral("EA 01 FB 11 00 58 00 58 00 58 00 58 00 58"))}));

    productAnswer = ProductTypeChoice{true, QStringLiteral("P1")};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    EXPECT_EQ(FramesAfter(device, 3).back(), Sealed(QStringLiteral("E9 00 FA 88 88")));
    ASSERT_TRUE(Delivered(rig.session, device, 300));
    EXPECT_EQ(device.Frames().size(), 3U) << "the first type carries no name";
    // The name is stored even though it was not sent.
    EXPECT_EQ(commands.ProductType().name, QStringLiteral("P1"));
}

TEST_F(ProductCommandsTest, TooLongNameIsRefusedAndNothingChanges)
{
    BecomeModel(1);
    // Seven characters, one over the limit. The answer also asks for the second type, which must
    // not be kept or sent either, so the name has to be judged before the type frame goes out.
    productAnswer = ProductTypeChoice{false, QStringLiteral("ABCDEFG")};
    rig.session.Device().OnCommand(ProductCommands::ID_HOT_BACKUP);
    ASSERT_TRUE(Delivered(rig.session, device, 100));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("PModelLengthLimitText")});
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_TRUE(commands.ProductType().firstType);
    EXPECT_EQ(commands.ProductType().name, QStringLiteral("XXXXX"));
}

TEST_F(ProductCommandsTest, ModeEffectStoresAndSendsEffectAndTime)
{
    const UserModeFacts& userModes = rig.session.UserModes();
    rig.session.Device().OnCommand(ProductCommands::ID_MODE_EFFECT);
    // The recorded values show that the dialog did open, on the stored effect and time.
    EXPECT_EQ(effectShown, (UserModeChoice::ModeEffect{2, 36})) << "Cancel";
    // The effect is sent one lower than it is stored: 256 goes out as FF and 3 as 02. The time
    // goes unchanged, 90 as 5A and 12 as 0C.
    effectAnswer = UserModeChoice::ModeEffect{256, 90};
    rig.session.Device().OnCommand(ProductCommands::ID_MODE_EFFECT);
    effectAnswer = UserModeChoice::ModeEffect{3, 12};
    rig.session.Device().OnCommand(ProductCommands::ID_MODE_EFFECT);
    EXPECT_EQ(FramesAfter(device, 2), (QStringList{Sealed(QStringLiteral("E9 02 06 FF 5A")),
                                                   Sealed(QStringLiteral("E9 02 06 02 0C"))}));
    EXPECT_EQ(userModes.ModeSwitchEffect(), 3);
    EXPECT_EQ(userModes.ModeSwitchTime(), 12);
}

} // namespace
