#include "../rules/GridScreenWall.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "PtyPair.h"
#include "RecordingMessageBox.h"
#include "ScreenDialogFixture.h"
#include "ScreenGridTyping.h"
#include "SpinEventLoop.h"
#include "SpinUntilDelivered.h"
#include "TestDataFolder.h"
#include "link/session/DeviceLinkRef.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/CBCGPSpliceScreenGroupGapDlg.h"
#include "screens/dialogs/CGridCtrlScreenDlg.h"
#include "screens/dialogs/ScreenGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A video wall within 6 cells, or a separation model's.
GridScreenValues Wall2x3(ModelCode modelCode = 0)
{
    return GridScreenWall2x3(modelCode, 6);
}

// The operator's keys into an edit of the dialog, one at a time, each one an edit.
void Type(IdDialog& dialog, int id, const char* text, bool clear = true)
{
    auto* edit = dialog.Control<QLineEdit>(id);
    ASSERT_NE(edit, nullptr);
    if (clear) {
        edit->selectAll();
    }
    QTest::keyClicks(edit, QLatin1String(text));
}

void ClickScreen(CGridCtrlScreenDlg& dialog, int row, int column)
{
    ScreenGrid& grid = *dialog.Grid();
    const QRect cell = grid.visualItemRect(grid.item(row + 1, column + 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The device on one side, the console's link on the other: over loopback UDP, or over a pty
// pair where the serial port's write queue must keep the burst of keystroke frames whole and in
// order.
class DeviceSide
{
public:
    virtual ~DeviceSide() = default;
    virtual bool Open(QString& why) = 0;
    virtual DeviceLinkRef LinkRef() = 0;
    // Waits until all the link carried so far has reached the device (SpinUntilDelivered).
    virtual bool Delivered() = 0;
    DeviceSimulator device;
};

class UdpSide final : public DeviceSide
{
public:
    bool Open(QString& why) override
    {
        return device.ListenUdp(&why) &&
               !link.Open(UdpLinkSettings{QStringLiteral("127.0.0.1"),
                                          QString::number(device.UdpPort()), QString(), 0},
                          {});
    }
    DeviceLinkRef LinkRef() override { return {&link, false}; }
    bool Delivered() override { return SpinUntilDelivered(link, device); }
    UdpLink link;
};

class SerialSide final : public DeviceSide
{
public:
    bool Open(QString& why) override
    {
        if (!pty.IsReady()) {
            why = pty.Error();
            return false;
        }
        return device.OpenSerial(pty.DeviceSide(), &why) &&
               !link.Open(SerialLinkSettings{pty.ConsoleSide(), 7}, {&owner, {}, {}});
    }
    DeviceLinkRef LinkRef() override { return {&link, false}; }
    bool Delivered() override { return SpinUntilDelivered(link, device); }
    PtyPair pty;
    QObject owner;
    CSerialPort port;
    SerialLink link{port};
};

class GridScreenDialogTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        WriteScreenLanguage(folder);
        if (GetParam()) {
            side = std::make_unique<SerialSide>();
        } else {
            side = std::make_unique<UdpSide>();
        }
        QString why;
        if (!side->Open(why)) {
            GTEST_SKIP() << "no device side: " << why.toStdString();
        }
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    std::unique_ptr<DeviceSide> side;
};

} // namespace

TEST_P(GridScreenDialogTest, EveryAcceptedKeystrokeReachesTheDeviceInOrder)
{
    CGridCtrlScreenDlg dialog(0, Wall2x3(), side->LinkRef());
    dialog.show();
    // Gaps: "2" into the horizontal gap, then "1", "12" into the vertical one; "300" is refused
    // at its third digit, which sends nothing.
    Type(dialog, CGridCtrlScreenDlg::IDC_GAP_H, "2");
    Type(dialog, CGridCtrlScreenDlg::IDC_GAP_V, "12");
    Type(dialog, CGridCtrlScreenDlg::IDC_GAP_H, "300");
    // Red with sync RGB on, for screen 4 (row 1, column 1): "4" then "40".
    ClickScreen(dialog, 1, 1);
    Type(dialog, CGridCtrlScreenDlg::IDC_RED, "40");
    // Green alone for screen 5, once sync RGB is off.
    QTest::mouseClick(dialog.Control<QCheckBox>(CGridCtrlScreenDlg::IDC_SYNC_RGB), Qt::LeftButton);
    ClickScreen(dialog, 1, 2);
    Type(dialog, CGridCtrlScreenDlg::IDC_GREEN, "200");
    // Blue on every screen; the frame names the screen clicked last.
    QTest::mouseClick(dialog.Control<QCheckBox>(CGridCtrlScreenDlg::IDC_SYNC_BRIGHTNESS),
                      Qt::LeftButton);
    Type(dialog, CGridCtrlScreenDlg::IDC_BLUE, "7");

    const std::vector<QByteArray> expected = {
        HexBytes(QStringLiteral("E9 01 14 02 03 03 0D 0A")), // gaps 2, 3
        HexBytes(QStringLiteral("E9 01 14 02 01 01 0D 0A")), // 2, 1
        HexBytes(QStringLiteral("E9 01 14 02 0C 0C 0D 0A")), // 2, 12
        HexBytes(QStringLiteral("E9 01 14 03 0C 0D 0D 0A")), // "3" of "300"
        HexBytes(QStringLiteral("E9 01 14 1E 0C 28 0D 0A")), // "30"
        HexBytes(QStringLiteral("E9 07 20 04 04 18 0D 0A")), // red, green, blue of screen 4: 4
        HexBytes(QStringLiteral("E9 07 20 04 28 3C 0D 0A")), // 40
        HexBytes(QStringLiteral("E9 02 20 05 02 12 0D 0A")), // green of screen 5: 2
        HexBytes(QStringLiteral("E9 02 20 05 14 24 0D 0A")), // 20
        HexBytes(QStringLiteral("E9 02 20 05 C8 D8 0D 0A")), // 200
        HexBytes(QStringLiteral("E9 13 20 05 07 28 0D 0A")), // blue of every screen: 7
    };
    ASSERT_TRUE(side->device.WaitForFrames(expected.size(), 5000));
    ASSERT_TRUE(side->Delivered());
    EXPECT_EQ(side->device.Frames(), expected);

    const GridScreenValues& values = dialog.Values();
    EXPECT_EQ(values.gapHorizontal, 30);
    EXPECT_EQ(values.gapVertical, 12);
    EXPECT_EQ(values.blueTexts[4], QStringLiteral("7"));
    EXPECT_EQ(values.greenTexts[4], QStringLiteral("40"));
    EXPECT_EQ(values.greenTexts[5], QStringLiteral("200"));
    EXPECT_EQ(values.redTexts[5], QStringLiteral("15"));
    EXPECT_TRUE(values.syncBrightness);
    EXPECT_EQ(dialog.Control<QLineEdit>(CGridCtrlScreenDlg::IDC_GAP_H)->text(),
              QStringLiteral("30"));
}

TEST_P(GridScreenDialogTest, EveryAcceptedGroupGapIsStoredAndSentAtOnce)
{
    ScreenGroups groups;
    groups[0].gapHorizontal = 4;
    groups[0].gapVertical = 6;
    groups[2].gapVertical = 10;
    CBCGPSpliceScreenGroupGapDlg dialog(0, groups, 3, 3, side->LinkRef());
    dialog.show();
    const auto button = [&dialog](int group) {
        return dialog.Control<QPushButton>(
            CBCGPSpliceScreenGroupGapDlg::IDC_GROUPS[std::size_t(group - 1)]);
    };
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_TRUE(button(3)->isChecked());
    EXPECT_FALSE(button(4)->isEnabled());
    // Group 3: the shown 0 replaced by "1", "12", "120"; a third 0 passes 255 and is put back.
    Type(dialog, CBCGPSpliceScreenGroupGapDlg::IDC_GAP_H, "1200");
    EXPECT_EQ(dialog.Control<QLineEdit>(CBCGPSpliceScreenGroupGapDlg::IDC_GAP_H)->text(),
              QStringLiteral("120"));
    // Group 1 shows its stored gaps and sends nothing; its vertical gap goes with the horizontal.
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_TRUE(button(1)->isChecked());
    EXPECT_FALSE(button(3)->isChecked());
    EXPECT_EQ(dialog.Control<QLineEdit>(CBCGPSpliceScreenGroupGapDlg::IDC_GAP_V)->text(),
              QStringLiteral("6"));
    Type(dialog, CBCGPSpliceScreenGroupGapDlg::IDC_GAP_V, "6"); // the value it holds
    Type(dialog, CBCGPSpliceScreenGroupGapDlg::IDC_GAP_V, "9");
    dialog.reject();

    const std::vector<QByteArray> expected = {
        HexBytes(QStringLiteral("E9 21 14 01 0A 29 0D 0A")),
        HexBytes(QStringLiteral("E9 21 14 0C 0A 34 0D 0A")),
        HexBytes(QStringLiteral("E9 21 14 78 0A A0 0D 0A")),
        HexBytes(QStringLiteral("E9 01 14 04 09 0B 0D 0A")),
    };
    ASSERT_TRUE(side->device.WaitForFrames(expected.size(), 5000));
    ASSERT_TRUE(side->Delivered());
    EXPECT_EQ(side->device.Frames(), expected);
    // Cancel leaves every change in the records.
    EXPECT_EQ(groups[2].gapHorizontal, 120);
    EXPECT_EQ(groups[2].gapVertical, 10);
    EXPECT_EQ(groups[0].gapVertical, 9);
}

INSTANTIATE_TEST_SUITE_P(Links, GridScreenDialogTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Serial" : "Udp");
                         });

TEST(GridScreenDialogLookTest, GapsHideOnSeparationModelsAndSizesKeepToTheOutput)
{
    TestDataFolder folder;
    WriteScreenLanguage(folder);
    RecordingMessageBox boxes;
    CGridCtrlScreenDlg separation(0, Wall2x3(105), {});
    separation.show();
    for (const int id : {CGridCtrlScreenDlg::IDC_GAP_H, CGridCtrlScreenDlg::IDC_GAP_V_SPIN,
                         CGridCtrlScreenDlg::IDC_GAP_H_LABEL}) {
        EXPECT_FALSE(separation.Control<QWidget>(id)->isVisible()) << id;
    }

    CGridCtrlScreenDlg dialog(0, Wall2x3(), {});
    dialog.show();
    EXPECT_TRUE(dialog.Control<QWidget>(CGridCtrlScreenDlg::IDC_GAP_H)->isVisible());
    // Only the header row and column take typing; a width above the output is cut to it.
    TypeIntoGrid(*dialog.Grid(), 0, 2, QStringLiteral("1921"));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("HSizeLimitText")});
    EXPECT_EQ(dialog.Grid()->ColumnHeader(1), QStringLiteral("1920"));
    TypeIntoGrid(*dialog.Grid(), 2, 0, QStringLiteral("700"));
    EXPECT_EQ(dialog.Values().heightTexts[3], QStringLiteral("700"));
    EXPECT_EQ(dialog.Values().heightTexts[2], QStringLiteral("1080"));
    EXPECT_FALSE(dialog.Grid()->item(1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(dialog.Grid()->item(0, 0)->flags() & Qt::ItemIsEditable);

    // Rows x columns up to the cell limit of 6; one more is refused and shown again.
    Type(dialog, CGridCtrlScreenDlg::IDC_ROWS, "3");
    EXPECT_EQ(dialog.Control<QLineEdit>(CGridCtrlScreenDlg::IDC_ROWS)->text(), QStringLiteral("2"));
    Type(dialog, CGridCtrlScreenDlg::IDC_COLUMNS, "2");
    Type(dialog, CGridCtrlScreenDlg::IDC_ROWS, "3");
    EXPECT_EQ(dialog.Grid()->rowCount(), 4);
    EXPECT_EQ(dialog.Grid()->columnCount(), 3);
    EXPECT_EQ(dialog.Values().heightTexts[3], QStringLiteral("1080"));

    // The custom entry: Cancel in its dialog selects the previous entry again.
    auto* resolutions = dialog.Control<QComboBox>(CGridCtrlScreenDlg::IDC_RESOLUTION);
    ASSERT_EQ(resolutions->count(), 20); // 18 sizes, "Custom" and "Other"
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    resolutions->setCurrentIndex(18);
    emit resolutions->activated(18);
    EXPECT_EQ(resolutions->currentIndex(), 13);
    OnNextModal([](QWidget* modal) {
        modal->findChild<QLineEdit*>(ControlId::ObjectName(CBCGDefineOutputFormatDlg::IDC_HSIZE))
            ->setText(QStringLiteral("2000"));
        qobject_cast<QDialog*>(modal)->accept();
    });
    resolutions->setCurrentIndex(18);
    emit resolutions->activated(18);
    EXPECT_EQ(dialog.Control<QLabel>(CGridCtrlScreenDlg::IDC_CUSTOM_LABEL)->text(),
              QStringLiteral("2000*1080"));
    EXPECT_EQ(dialog.Values().widthTexts[5], QStringLiteral("2000"));
}
