/*
 * Issues the EDID commands to a view and checks which dialog opens and which bytes reach the
 * simulated device. The fixture replaces both EDID dialogs with lambdas that note each opening;
 * the custom one also returns the record the command is to send. Frames arrive through the event
 * loop, so a test waits for them before it compares, and waits a little longer where it expects
 * that nothing more will come.
 */
#include "../../screens/dialogs/ScreenDialogFixture.h"
#include "../../wall/view/ConnectedViewTest.h"
#include "CustomEdidBytes.h"
#include "ProgramFolder.h"
#include "sources/EdidCommands.h"
#include "sources/dialogs/CSourceEDIDDefineSettingDlg.h"

#include <QLineEdit>

namespace {

// Bytes 0 to 255 in order: a record whose every byte shows where it went.
EdidRecord CountingRecord(int deviceNumber)
{
    EdidRecord record;
    record.deviceNumber = deviceNumber;
    for (std::size_t i = 0; i < record.bytes.size(); ++i) {
        record.bytes[i] = std::uint8_t(i);
    }
    return record;
}

// The bytes of CountingRecord written the way EdidFrames writes a frame: two upper-case hex digits
// each with one space between, so 10 becomes 0A and 255 becomes FF. A difference in case or
// spacing alone would fail the comparison.
QString CountingBytes()
{
    QStringList bytes;
    for (int i = 0; i < 256; ++i) {
        bytes << QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
    }
    return bytes.join(QLatin1Char(' '));
}

// A 729 view on the simulated device with EDID dialogs that record how they were opened: the
// custom EDID dialog answers with the record a test sets (none: Cancel), or is the real dialog.
class EdidCommandsDeviceTest : public ConnectedViewTest
{
protected:
    // The lambdas hold this, so the environment must not be used after the fixture is gone. They
    // read view and answer when a dialog opens, not here, which lets a test build the environment
    // before the view exists and set answer later.
    WallEnvironment Dialogs(bool realDialog = false)
    {
        WallEnvironment wall;
        wall.edidDialogs.customEdid = [this, realDialog](int language) {
            customOpenings.push_back(language);
            return realDialog ? CSourceEDIDDefineSettingDlg::Run(language, &view->View()) : answer;
        };
        wall.edidDialogs.burnEdid = [this](int language, const QString& programFolder,
                                           const DeviceLinkRef& link) {
            burnOpenings.push_back(language);
            burnFolder = programFolder;
            burnLinkUsable = link.IsUsable();
        };
        return wall;
    }

    void BecomeSeparationModel(ModelCode code)
    {
        view->Session().Profile().SetDeviceKind(DeviceKind::Separation);
        view->Session().Profile().SetModelCode(code);
    }

    // The received frames of command BA as spaced hex text.
    std::vector<QString> EdidFrames() const
    {
        std::vector<QString> frames;
        for (const QByteArray& frame : FramesOf(0xBA)) {
            frames.push_back(QString::fromLatin1(frame.toHex(' ').toUpper()));
        }
        return frames;
    }

    std::optional<EdidRecord> answer;
    std::vector<int> customOpenings;
    std::vector<int> burnOpenings;
    QString burnFolder;
    // Starts false, so true proves both that the burn dialog was opened and that its link was
    // usable at that moment.
    bool burnLinkUsable = false;
};

} // namespace

TEST_F(EdidCommandsDeviceTest, SeparationModels106To109SendTheDialogsEdidAsTheDevicesOwn)
{
    ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(kHelloAnswer729, std::nullopt, Dialogs(true)));
    ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    BecomeSeparationModel(106);
    // Set up before the command, because the real dialog opens while the command runs. Accepting
    // it untouched yields the record of a fresh dialog.
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    view->OnCommand(EdidCommands::ID_EDID);
    ASSERT_TRUE(SpinEventLoop([&] { return !EdidFrames().empty(); }));
    EXPECT_EQ(EdidFrames(),
              std::vector<QString>{QStringLiteral("EA 01 BA 01 0E 00 FF FF FF 01 00 ") +
                                   kFreshEdid + QStringLiteral(" B2 0D 0A")});
    EXPECT_TRUE(burnOpenings.empty());
}

TEST_F(EdidCommandsDeviceTest, OtherModelsOpenTheBurnDialogOnTheLink)
{
    ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(kHelloAnswer729, std::nullopt, Dialogs()));
    answer = CountingRecord(1);
    // 105 and 110 lie just outside the range 106 to 109. The processor further down has 107,
    // inside the range, which shows that the device kind counts as well as the model code.
    for (const ModelCode code : {105, 110}) {
        BecomeSeparationModel(code);
        view->OnCommand(EdidCommands::ID_EDID);
    }
    view->Session().Profile().SetDeviceKind(DeviceKind::Processor);
    view->Session().Profile().SetModelCode(107);
    view->OnCommand(EdidCommands::ID_EDID);
    EXPECT_EQ(burnOpenings, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(burnFolder, ProgramFolder::DataRoot());
    EXPECT_TRUE(burnLinkUsable);
    EXPECT_TRUE(customOpenings.empty());
}

TEST_F(EdidCommandsDeviceTest, TheSourceEdidGoesToTheSelectedInputAfterItIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(kHelloAnswer729, std::nullopt, Dialogs()));
    ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    // Nothing selected: the first input, card 0 and sub-index 0. A device number above 255 is the
    // dialog's to refuse; the frame carries its low byte.
    answer = CountingRecord(0x107);
    view->OnCommand(EdidCommands::ID_SOURCE_EDID_SETTING);
    ASSERT_TRUE(SpinEventLoop([&] { return EdidFrames().size() == 2; }));
    // The byte before 0D 0A is the low byte of the sum of those in front of it. E9 + BA is 1A3,
    // hence A3; the second frame's head sums to 2BB and the counting bytes to 7F80, together 823B,
    // hence 3B.
    EXPECT_EQ(EdidFrames(),
              (std::vector<QString>{QStringLiteral("E9 00 BA 00 00 A3 0D 0A"),
                                    QStringLiteral("EA 01 BA 01 0E 07 00 00 FF 01 00 ") +
                                        CountingBytes() + QStringLiteral(" 3B 0D 0A")}));

    // Without this the next wait would end at once on the frames of the first half.
    device.ClearRecord();
    answer.reset();
    view->OnCommand(EdidCommands::ID_SOURCE_EDID_SETTING);
    ASSERT_TRUE(SpinEventLoop([&] { return !EdidFrames().empty(); }));
    // The naming frame alone does not prove that no EDID follows, so a late one gets time to
    // arrive before the comparison.
    ASSERT_TRUE(Delivered(300));
    EXPECT_EQ(EdidFrames(), std::vector<QString>{QStringLiteral("E9 00 BA 00 00 A3 0D 0A")})
        << "Cancel sends no EDID";
}

// The view is made but not connected. The dialog still opens and returns a record; the message
// comes after that, and no frame goes out.
TEST_F(EdidCommandsDeviceTest, AnEdidForALinkThatIsDownSaysSo)
{
    MakeView(Dialogs());
    BecomeSeparationModel(108);
    answer = CountingRecord(1);
    view->OnCommand(EdidCommands::ID_EDID);
    EXPECT_EQ(customOpenings, std::vector<int>{0});
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    ASSERT_TRUE(Delivered(200));
    EXPECT_TRUE(device.Frames().empty());
}
