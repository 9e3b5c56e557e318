/*
 * Tests two dialogs: one with a tab for each of four screen groups, and one that switches
 * multi-splicing and picks its mode. In the first, accept takes over the pages together or refuses
 * them together, and the opener SpliceDialogs::EditSplice asks before the windows of a regridded
 * group are dropped. In the second, the model decides which modes are listed, and accept sends a
 * packet whose mode can differ from the position in the list. The fixture writes the texts,
 * records message boxes and keeps an opened MemoryLink to read the packets from.
 */
#include "ScreenDialogFixture.h"
#include "link/transport/MemoryLink.h"
#include "screens/dialogs/CBCGPMultiSpliceConfigDlg.h"
#include "screens/dialogs/CBCGPSetSpliceDlg.h"
#include "screens/dialogs/CBCGPSpliceDlg.h"
#include "screens/dialogs/SpliceDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The multi-splice dialog's section: set 1 of three choices, set 2 of six.
void WriteSpliceLanguage(const TestDataFolder& folder)
{
    // The %s in the two messages is replaced by a group number, which the tests use to see that
    // the right group is named, as in "grid 3".
    QByteArray text = "[MessageText]\nSpliceGridText=grid %s\nScreenWallInfoText=windows %s\n"
                      "[IDD312]\nTitle=Multi\n1059=On\nNumber2=6\n";
    for (int number = 1; number <= 3; ++number) {
        text += "Param1_" + QByteArray::number(number) + "=A" + QByteArray::number(number) + "\n";
    }
    for (int number = 1; number <= 6; ++number) {
        text += "Param2_" + QByteArray::number(number) + "=B" + QByteArray::number(number) + "\n";
    }
    folder.Write(QStringLiteral("Languages/English.ini"), text);
}

// Two groups with different sizes and slider positions, so that a mix-up of pages shows; the other
// two keep their defaults. Position 3 is named 1280*800 and position 12 is 1920*1080.
SpliceBlocks Blocks()
{
    SpliceBlocks blocks;
    blocks[0] = {3, QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0"),
                 QStringLiteral("0")};
    blocks[1] = {12, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("4"),
                 QStringLiteral("6")};
    return blocks;
}

// The link is open from the start; the test of the closed link closes it itself.
class SpliceDialogTest : public testing::Test
{
protected:
    SpliceDialogTest()
    {
        WriteSpliceLanguage(m_folder);
        m_link.Open(UdpLinkSettings{}, {});
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    MemoryLink m_link;
};

TEST_F(SpliceDialogTest, PagesShowTheirGroupsAndTheSliderNamesTheResolution)
{
    // The second argument is the tab to show first, counted from 0.
    CBCGPSpliceDlg dialog(0, 1, Blocks());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Screen Comb Setting"));
    ASSERT_EQ(dialog.Tabs()->count(), 4);
    EXPECT_EQ(dialog.Tabs()->tabText(3), QStringLiteral("ScrComb 4"));
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 1);

    CBCGPSetSpliceDlg* first = dialog.Page(0);
    // The same edit has a different control id on each of these two pages, 1142 and 1069, which is
    // why the tests go through accessors such as RowsEdit().
    EXPECT_EQ(first->RowsEdit()->objectName(), ControlId::ObjectName(1142));
    EXPECT_EQ(first->RowsEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(first->ColumnsEdit()->text(), QStringLiteral("5"));
    // Positions run from 0 to 13, which makes 14 resolutions.
    EXPECT_EQ(first->Slider()->maximum(), 13);
    EXPECT_EQ(first->ResolutionName()->text(), QStringLiteral("1280*800"));
    EXPECT_EQ(first->RefreshList()->count(), 1);
    EXPECT_EQ(first->RefreshList()->itemText(0), QStringLiteral("60"));

    CBCGPSetSpliceDlg* second = dialog.Page(1);
    EXPECT_EQ(second->RowsEdit()->objectName(), ControlId::ObjectName(1069));
    EXPECT_EQ(second->ResolutionName()->objectName(), ControlId::ObjectName(1145));
    EXPECT_EQ(second->ResolutionName()->text(), QStringLiteral("1920*1080"));
    second->Slider()->setValue(7);
    EXPECT_EQ(second->ResolutionName()->text(), QStringLiteral("1440*900"));
    // One step further the width falls from 1440 to 1400, so the slider follows the order of the
    // table and not the size.
    second->Slider()->setValue(8);
    EXPECT_EQ(second->ResolutionName()->text(), QStringLiteral("1400*1050"));
    EXPECT_EQ(dialog.Page(4), nullptr);
}

TEST_F(SpliceDialogTest, TextsOfEachLanguage)
{
    const struct
    {
        int language;
        const char* caption;
        const char* tab;
        const char* ok;
        const char* grid;
    } cases[] = {{0, "Screen Comb Setting", "ScrComb 1", "OK", "Phyical Monitor:"},
                 {1, "拼接设置", "拼接设置 1", "确定", "物理屏幕:"},
                 {2, "拼接設置", "拼接設置 1", "確定", "物理屏幕:"}};
    for (const auto& c : cases) {
        // The texts come from the language number and not from the file written by the fixture,
        // which holds no section for this dialog's captions.
        CBCGPSpliceDlg dialog(c.language, 9, Blocks());
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.Tabs()->tabText(0), QString::fromUtf8(c.tab));
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0); // a first tab outside 0 to 3
        EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDOK)->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(dialog.Page(2)->Control<QLabel>(1156)->text(), QString::fromUtf8(c.grid));
    }
}

TEST_F(SpliceDialogTest, OkRefusesAGridTypedAsTextAndShowsItsTab)
{
    CBCGPSpliceDlg dialog(0, 0, Blocks());
    dialog.show();
    // A valid change on another page, made to see that it is not taken over while page 2 is wrong.
    dialog.Page(1)->Slider()->setValue(5);
    dialog.Page(2)->RowsEdit()->setText(QStringLiteral("three"));
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("SpliceGridText")});
    // The message counts groups from 1, so the page with index 2 is named 3, and that page's tab
    // is brought to the front.
    EXPECT_EQ(m_boxes.Requests()[0].text, QStringLiteral("grid 3"));
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 2);
    EXPECT_TRUE(dialog.isVisible());
    // Nothing has been stored, not even the slider position of the valid page. That position stays
    // in its control and is taken over by the second accept below.
    EXPECT_EQ(dialog.Blocks(), Blocks());

    dialog.Page(2)->RowsEdit()->setText(QStringLiteral("3"));
    dialog.Page(2)->ColumnsEdit()->setText(QStringLiteral("4"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Blocks()[1].resolutionIndex, 5);
    EXPECT_EQ(dialog.Blocks()[2].rowsText, QStringLiteral("3"));
    EXPECT_EQ(dialog.Blocks()[2].columnsText, QStringLiteral("4"));
}

TEST_F(SpliceDialogTest, OpenerAsksBeforeTheWindowsOfARegriddedGroupGo)
{
    ScreenGroups groups;
    groups[1].rowCountText = QStringLiteral("2");
    groups[1].columnCountText = QStringLiteral("2");
    std::vector<int> dropped;
    // Two callbacks connect the opener to the wall: the first tells whether a group has windows,
    // the second removes them. Both count groups from 1, so group 2 is groups[1].
    const SpliceWall wall{[](int group) { return group == 2; },
                          [&dropped](int group) {
                              dropped.push_back(group);
                          }};
    // Cancel has to come first: it leaves the grid at 2 rows, so the second run changes it from 2
    // to 3 again and asks again. After an OK the grid would already be 3.
    for (const int answer : {MessageBoxSeam::IDCANCEL, MessageBoxSeam::IDOK}) {
        RecordingMessageBox boxes(answer);
        OnNextModal([](QWidget* modal) {
            auto* dialog = static_cast<CBCGPSpliceDlg*>(modal);
            dialog->Page(1)->RowsEdit()->setText(QStringLiteral("3"));
            dialog->Page(1)
                ->Control<QLineEdit>(CBCGPSetSpliceDlg::IDC_INTERVAL1)
                ->setText(QStringLiteral("8"));
            dialog->accept();
        });
        // True even when the question is cancelled, because the interval text is kept in both
        // runs; what the answer decides is the new grid and the removal of the windows.
        EXPECT_TRUE(SpliceDialogs::EditSplice(0, 2, groups, wall, nullptr));
        ASSERT_EQ(boxes.Requests().size(), 1U);
        EXPECT_EQ(boxes.Requests()[0].textKey, QStringLiteral("ScreenWallInfoText"));
        EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("windows 2"));
        EXPECT_EQ(boxes.Requests()[0].type,
                  MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONWARNING);
        EXPECT_EQ(groups[1].text1, QStringLiteral("8"));
    }
    // One entry from two runs: the cancelled one removed nothing.
    EXPECT_EQ(dropped, std::vector<int>{2});
    EXPECT_EQ(groups[1].rowCountText, QStringLiteral("3"));
}

TEST_F(SpliceDialogTest, MultiSpliceListsAndTheSkippedChoices)
{
    CBCGPMultiSpliceConfigDlg older(0, 5, {true, 2}, {&m_link, false});
    EXPECT_EQ(older.windowTitle(), QStringLiteral("Multi"));
    ASSERT_EQ(older.Modes()->count(), 3);
    EXPECT_EQ(older.Modes()->itemText(0), QStringLiteral("A1"));
    EXPECT_EQ(older.Modes()->currentIndex(), 2);
    EXPECT_TRUE(older.Enable()->isChecked());

    // Model 34 lists set 2 without its third and fourth choices. Modes count from 0 over the full
    // set, so mode 4 is B5, which is found at position 2 of the shortened list.
    CBCGPMultiSpliceConfigDlg skipping(0, 34, {false, 4}, {&m_link, false});
    QStringList texts;
    for (int item = 0; item < skipping.Modes()->count(); ++item) {
        texts.append(skipping.Modes()->itemText(item));
    }
    EXPECT_EQ(texts, (QStringList{"B1", "B2", "B5", "B6"}));
    EXPECT_EQ(skipping.Modes()->currentIndex(), 2);
    EXPECT_FALSE(skipping.Enable()->isChecked());

    // This model has no modes, which leaves the list empty.
    CBCGPMultiSpliceConfigDlg none(0, 103, {}, {&m_link, false});
    EXPECT_EQ(none.Modes()->count(), 0);
}

TEST_F(SpliceDialogTest, MultiSpliceOkSendsAndKeepsTheMode)
{
    MultiSpliceState state;
    OnNextModal([](QWidget* modal) {
        auto* dialog = static_cast<CBCGPMultiSpliceConfigDlg*>(modal);
        dialog->Enable()->setChecked(true);
        // Position 2 is B5 for this model, so mode 4 is expected in the state and in the packet,
        // not 2.
        dialog->Modes()->setCurrentIndex(2);
        dialog->accept();
    });
    EXPECT_TRUE(SpliceDialogs::EditMultiSplice(0, 34, state, {&m_link, false}, nullptr));
    EXPECT_EQ(state, (MultiSpliceState{true, 4}));
    const std::vector<QByteArray> writes = m_link.Writes();
    ASSERT_EQ(writes.size(), 1U);
    // Mode 4 (the third choice, B5); checksum 0xE9 + 0x01 + 0x86 + 0x01 + 0x04 = 0x175.
    EXPECT_EQ(writes[0], QByteArray::fromHex("E901860104750D0A"));
}

TEST_F(SpliceDialogTest, MultiSpliceOnAClosedLinkTellsAndKeepsTheState)
{
    m_link.Close();
    CBCGPMultiSpliceConfigDlg dialog(0, 20, {false, 1}, {&m_link, false});
    dialog.show();
    dialog.Enable()->setChecked(true);
    dialog.Modes()->setCurrentIndex(3);
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    EXPECT_TRUE(dialog.isVisible());
    // State() still gives what the dialog was opened with, although its controls show the new
    // choice: the state changes when the packet has gone out.
    EXPECT_EQ(dialog.State(), (MultiSpliceState{false, 1}));
    EXPECT_TRUE(m_link.Writes().empty());
}

} // namespace
