/*
 * Tests the dialog that splices three screens of a shaped wall, by sending real key strokes to its
 * edits. Opening checks the lists and defaults filled from the language file and from the input
 * names; typing checks how sizes carry over between screens. Accept then has three outcomes: it
 * stays open while the source window leaves the resolution, closes as accepted once it fits, and
 * closes as cancelled if the screens have no size.
 */
#include "ScreenDialogFixture.h"
#include "screens/dialogs/CShapeSplice3ScreenDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Dlg = CShapeSplice3ScreenDlg;

// Selecting first makes the typed characters replace the old text. Key events pass through the
// edit's own input filter and signal an edit, which setText would not do.
void Retype(const Dlg& dialog, int id, const char* text)
{
    auto* edit = dialog.Control<QLineEdit>(id);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(text));
}

// The folder member is constructed first, so the constructor can write the texts that the dialogs
// of the tests read on opening.
class ShapeSpliceDialogTest : public testing::Test
{
protected:
    ShapeSpliceDialogTest()
    {
        // Section and title for this dialog; its two Param1 entries are what the list with a count
        // of 2 is filled from.
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD288]\nTitle=Shaped\nNumber1=2\nParam1_1=One\nParam1_2=Two\n1152=Form:\n");
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(ShapeSpliceDialogTest, OpensOnTheFirstShapeWithTheListsFilled)
{
    Dlg dialog(0, {QStringLiteral("DVI 1"), QStringLiteral("HDMI 2")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shaped"));
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_LIST)->count(), 2);
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_SOURCE)->currentText(), QStringLiteral("DVI 1"));
    auto* resolutions = dialog.Control<QComboBox>(Dlg::IDC_RESOLUTION);
    ASSERT_EQ(resolutions->count(), 14);
    EXPECT_EQ(resolutions->itemText(7), QStringLiteral("1440*900"));
    EXPECT_TRUE(dialog.Control<QToolButton>(Dlg::IDC_SHAPE_1)->isChecked());
    // Shape 1 starts out checked and the other three can't be chosen.
    for (const int id : {Dlg::IDC_SHAPE_2, Dlg::IDC_SHAPE_3, Dlg::IDC_SHAPE_4}) {
        EXPECT_FALSE(dialog.Control<QToolButton>(id)->isEnabled()) << id;
    }
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_PITCH[0])->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_SOURCE_W)->text(), QStringLiteral("800"));

    // Screen 2's sizes are screen 3's too; screen 3's own typing changes only screen 3.
    Retype(dialog, Dlg::IDC_WIDTH[1], "96");
    Retype(dialog, Dlg::IDC_HEIGHT[1], "48");
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_WIDTH[2])->text(), QStringLiteral("96"));
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_HEIGHT[2])->text(), QStringLiteral("48"));
    // The copy goes one way: screen 3 becomes 64 while screen 2 keeps 96.
    Retype(dialog, Dlg::IDC_WIDTH[2], "64");
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_WIDTH[1])->text(), QStringLiteral("96"));
    // Letters never enter the digit edits.
    QTest::keyClicks(dialog.Control<QLineEdit>(Dlg::IDC_PITCH[0]), QStringLiteral("x"));
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_PITCH[0])->text(), QStringLiteral("5"));
}

TEST_F(ShapeSpliceDialogTest, OkWaitsForASourceWindowInsideTheResolution)
{
    Dlg dialog(0, {QStringLiteral("DVI 1"), QStringLiteral("HDMI 2")});
    dialog.show();
    // No activated signal is sent here; the change of index alone makes the source size follow, to
    // 1920 x 1080.
    dialog.Control<QComboBox>(Dlg::IDC_RESOLUTION)->setCurrentIndex(12);
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_SOURCE_W)->text(), QStringLiteral("1920"));
    EXPECT_EQ(dialog.Control<QLineEdit>(Dlg::IDC_SOURCE_H)->text(), QStringLiteral("1080"));
    dialog.Control<QComboBox>(Dlg::IDC_SOURCE)->setCurrentIndex(1);
    // Typing for screen 2 fills screen 3 as well, and the last turn then types the same size
    // there, so all three end at 96 x 96.
    for (int i = 0; i < 3; ++i) {
        Retype(dialog, Dlg::IDC_WIDTH[std::size_t(i)], "96");
        Retype(dialog, Dlg::IDC_HEIGHT[std::size_t(i)], "96");
    }
    // The window would now reach from 120 to 120 + 1920 = 2040, beyond the width of 1920, so the
    // first accept leaves the dialog open. With a width of 1800 it ends exactly at 1920, which is
    // allowed.
    Retype(dialog, Dlg::IDC_SOURCE_X, "120");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    Retype(dialog, Dlg::IDC_SOURCE_W, "1800");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ShapeSplice::Values& values = dialog.Values();
    // The rectangle holds edges and not a size: its third number is the right edge, 120 + 1800 =
    // 1920.
    EXPECT_EQ(values.source, (IntRect{120, 0, 1920, 1080}));
    EXPECT_EQ(values.input, QSize(1920, 1080));
    EXPECT_EQ(values.sourceChoice, 1);
    EXPECT_EQ(values.screens[2].width, 96);
    // The accept that was refused above gave no message either.
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(ShapeSpliceDialogTest, ScreensWithoutSizeCloseAsCancelled)
{
    // No inputs are given and no sizes typed. Accept closes the dialog, but with the result of a
    // cancel, so the caller doesn't take over an empty wall.
    Dlg dialog(0, {});
    dialog.show();
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
