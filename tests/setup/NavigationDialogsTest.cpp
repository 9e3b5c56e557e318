/*
 * Covers two navigation dialogs: the one that sets a zoom rectangle for each window and the one
 * that chooses a device link or a model. The zoom dialog writes into the caller's record and calls
 * back on each successful OK while staying open, so its tests watch the record and a counter. The
 * connect dialog closes on OK and is judged by its Choice(). Its fixture supplies a temporary
 * folder for the configuration file and an empty list of serial ports.
 */
#include "RecordingMessageBox.h"
#include "models/WizardRecord.h"
#include "setup/dialogs/CNavigationConnectDlg.h"
#include "setup/dialogs/CNavigationWindowZoomDlg.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Windows count from 0, so the zoom switch set for window 2 belongs to a third window that the
// count of two leaves out. The dialog must show it unchecked and disabled in spite of the stored
// 1.
WizardSettings TwoWindows()
{
    WizardSettings record = WizardRecord::Defaults();
    record.words[WizardRecord::kWindowCount] = 2;
    WizardRecord::SetByte(record, WizardRecord::kZoomOnWord, 2, 1); // beyond the count
    return record;
}

TEST(NavigationWindowZoom, OkAppliesEachTimeAndTheDialogStaysOpen)
{
    RecordingMessageBox shown;
    WizardSettings record = TwoWindows();
    int applied = 0;
    CNavigationWindowZoomDlg dialog(0, record, {}, [&] { ++applied; });
    // The dialog has to be shown, because the test later reads isVisible() to tell whether OK or
    // Cancel closed it.
    dialog.show();
    const auto box = [&](int window) {
        return dialog.Control<QCheckBox>(CNavigationWindowZoomDlg::kWindows[window].zoom);
    };
    const auto edit = [&](int window, int field) {
        return dialog.Control<QLineEdit>(CNavigationWindowZoomDlg::kWindows[window].edits[field]);
    };
    EXPECT_TRUE(box(1)->isEnabled());
    EXPECT_FALSE(box(2)->isEnabled());
    EXPECT_FALSE(box(2)->isChecked());
    // The rectangle can be edited only while the window's zoom box is checked.
    EXPECT_FALSE(edit(0, 0)->isEnabled());
    box(0)->click();
    EXPECT_TRUE(edit(0, 0)->isEnabled());
    // The dialog takes a position and a size, while the record holds the far edges: 100 and a
    // width of 640 are stored as 740. The top edge stays at 0, so a height of 360 is stored as
    // 360.
    edit(0, 0)->setText("100");
    edit(0, 2)->setText("640");
    edit(0, 3)->setText("360");
    dialog.Control<QPushButton>(IdDialog::IDOK)->click();
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 0), 1);
    EXPECT_EQ(record.words[WizardRecord::kFirstZoomRect + 2], 740);
    EXPECT_EQ(record.words[WizardRecord::kFirstZoomRect + 3], 360);

    // Unchecked: switch 0, the rectangle kept; applied again.
    box(0)->click();
    EXPECT_FALSE(edit(0, 0)->isEnabled());
    dialog.Control<QPushButton>(IdDialog::IDOK)->click();
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 0), 0);
    EXPECT_EQ(record.words[WizardRecord::kFirstZoomRect + 2], 740);

    // Cancel keeps what was applied.
    dialog.Control<QPushButton>(IdDialog::IDCANCEL)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(record.words[WizardRecord::kFirstZoomRect + 2], 740);
    EXPECT_TRUE(shown.TextKeys().empty());
}

TEST(NavigationWindowZoom, ARectangleOutsideThePictureIsNeitherStoredNorApplied)
{
    RecordingMessageBox shown;
    WizardSettings record = TwoWindows();
    // The second window shows source 3, the one source for which the lookup below returns a
    // picture size. For the others it returns no size.
    record.words[WizardRecord::kFirstWindowSource + 1] = 3;
    int applied = 0;
    CNavigationWindowZoomDlg dialog(
        0, record,
        [](int source) -> std::optional<WindowZoom::Picture> {
            return source == 3 ? std::optional(WindowZoom::Picture{1920, 1080}) : std::nullopt;
        },
        [&] { ++applied; });
    // Comparing all the words afterwards shows that a refused OK stores nothing at all, neither
    // the rectangle nor the zoom switch clicked next.
    const WizardSettings before = record;
    dialog.Control<QCheckBox>(1091)->click();
    dialog.Control<QLineEdit>(1080)->setText("1000");
    dialog.Control<QLineEdit>(1153)->setText("1000");
    dialog.Control<QLineEdit>(1074)->setText("500");
    dialog.Control<QPushButton>(IdDialog::IDOK)->click();
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(record.words, before.words);
    EXPECT_EQ(shown.TextKeys(), std::vector<QString>{"NavZoomRectText"});
}

class NavigationConnectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the framework skip the test body.
        ASSERT_TRUE(m_folder.isValid());
        // Opening a file for writing does not create its folder, so Config must exist before
        // WriteConfig() runs.
        QDir(m_folder.path()).mkpath("Config");
    }

    // Call this before building the dialog. The file is closed when the function returns, so the
    // text is then complete on disk. The return type must be void for ASSERT_TRUE to compile.
    void WriteConfig(const QByteArray& text)
    {
        QFile file(m_folder.filePath("Config/Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString Folder() const { return m_folder.path(); }

    // Keeps the dialog independent of the serial ports of the machine that runs the tests.
    static QStringList NoPorts() { return {}; }

private:
    QTemporaryDir m_folder;
};

TEST_F(NavigationConnectTest, WorkingWithoutADeviceEnablesTheModelsOnly)
{
    // The configured name replaces the text of one model box. Box 1060 has no entry and keeps its
    // built-in text.
    WriteConfig("[DeviceName]\nVQ713=LED 713\n");
    NavigationConnect::Choice start;
    start.model = 8; // the 3500A has no box
    start.link.settings.m_deviceIp = "127.0.0.1";
    start.link.settings.m_devicePort = "45001";
    CNavigationConnectDlg dialog(0, Folder(), start, nullptr, NoPorts);
    const auto enabled = [&](int id) {
        return dialog.Control<QWidget>(id)->isEnabled();
    };
    EXPECT_EQ(dialog.Control<QCheckBox>(1094)->text(), "LED 713");
    EXPECT_EQ(dialog.Control<QCheckBox>(1060)->text(), "VQ301");
    // While a device link is chosen, the model boxes are disabled. None is checked, as model 8 has
    // no box of its own.
    for (const auto& box : NavigationConnect::kModelBoxes) {
        EXPECT_FALSE(dialog.Control<QCheckBox>(box.id)->isChecked()) << box.key;
        EXPECT_FALSE(enabled(box.id)) << box.key;
    }
    EXPECT_TRUE(enabled(CNavigationConnectDlg::IDC_ADDRESS));
    EXPECT_FALSE(enabled(CNavigationConnectDlg::IDC_BAUD));
    dialog.Control<QRadioButton>(CNavigationConnectDlg::IDC_COM_MODE)->click();
    EXPECT_FALSE(enabled(CNavigationConnectDlg::IDC_ADDRESS));
    EXPECT_TRUE(enabled(CNavigationConnectDlg::IDC_SERIAL_PORT));

    // Without a device the roles change: the link's controls are disabled for both modes and the
    // model boxes become available.
    dialog.Control<QRadioButton>(CNavigationConnectDlg::IDC_NOT_CONNECT)->click();
    for (const int id : {CNavigationConnectDlg::IDC_ADDRESS, CNavigationConnectDlg::IDC_PORT,
                         CNavigationConnectDlg::IDC_SERIAL_PORT, CNavigationConnectDlg::IDC_BAUD})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(1094));
    // OK without a click keeps the model, so that no switch follows.
    dialog.Control<QPushButton>(CNavigationConnectDlg::IDC_OK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.Choice().connect);
    EXPECT_EQ(dialog.Choice().model, 8);
}

TEST_F(NavigationConnectTest, AModelBoxChoosesItsModelAndCommandAlone)
{
    NavigationConnect::Choice start;
    start.model = 10;
    // The model boxes accept clicks only when no device is connected, so the test starts in that
    // state. Model 10 belongs to box 1060.
    start.connect = false;
    CNavigationConnectDlg dialog(0, Folder(), start, nullptr, NoPorts);
    EXPECT_TRUE(dialog.Control<QCheckBox>(1060)->isChecked());
    // The check boxes act as one group, so choosing another box must clear the earlier one.
    dialog.Control<QCheckBox>(1192)->click();
    EXPECT_FALSE(dialog.Control<QCheckBox>(1060)->isChecked());
    dialog.Control<QCheckBox>(1192)->click(); // a second click keeps it chosen
    EXPECT_TRUE(dialog.Control<QCheckBox>(1192)->isChecked());
    dialog.Control<QPushButton>(CNavigationConnectDlg::IDC_OK)->click();
    // Both values come from the chosen box, so the model and its command cannot drift apart.
    EXPECT_EQ(dialog.Choice().model, 7);
    EXPECT_EQ(dialog.Choice().modelCommand, 33023);
}

TEST_F(NavigationConnectTest, TheNetworkLinkNeedsTheAddressOfOneDevice)
{
    RecordingMessageBox shown;
    NavigationConnect::Choice start;
    start.link.settings.m_deviceIp = "1.2.3.4.5"; // does not parse: shown as 0.0.0.0
    start.link.settings.m_devicePort = "45001";
    CNavigationConnectDlg dialog(0, Folder(), start, nullptr, NoPorts);
    auto* address = dialog.Control<Ipv4Edit>(CNavigationConnectDlg::IDC_ADDRESS);
    EXPECT_EQ(address->Address(), 0U);
    auto* ok = dialog.Control<QPushButton>(CNavigationConnectDlg::IDC_OK);
    ok->click();
    address->SetAddress(0xFFFFFFFF);
    ok->click();
    EXPECT_EQ(shown.TextKeys(),
              (std::vector<QString>{"NavDeviceAddressText", "NavDeviceAddressText"}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    address->SetAddress(0x7F000001);
    ok->click();
    // Stops the test here if the dialog was not accepted, since the values below count only after
    // a successful OK.
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Choice().connect);
    // Mode 0 is the network link. The port was not edited and must come back as it was handed in.
    EXPECT_EQ(dialog.Choice().link.settings.m_connectMode, 0);
    EXPECT_EQ(dialog.Choice().link.settings.m_deviceIp, "127.0.0.1");
    EXPECT_EQ(dialog.Choice().link.settings.m_devicePort, "45001");
}

} // namespace
