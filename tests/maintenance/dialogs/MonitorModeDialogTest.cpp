/*
 * Clicks through the monitor mode dialog and checks what reaches its callback, then checks how the
 * mode pictures are laid out. Both tests build the dialog on a temporary data folder and look up
 * controls by id, where the index into kModeButtons is the mode number itself.
 */
#include "DialogPictures.h"
#include "TestDataFolder.h"
#include "maintenance/dialogs/CMonitorModeSettingDlg.h"
#include "maintenance/dialogs/MonitorModePictures.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

// Each mode clicked is handed on at once, the one already shown too; the dialog keeps the last.
TEST(MonitorModeDialog, HandsOnEveryClickAtOnce)
{
    TestDataFolder folder;
    std::vector<int> chosen;
    CMonitorModeSettingDlg dialog(0, 1, [&](int mode) { chosen.push_back(mode); });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Monitor Mode Setting"));
    EXPECT_EQ(dialog.Mode(), 1);
    // Construction with mode 1 must not call back; only a click may, or merely opening the dialog
    // would report a mode.
    EXPECT_TRUE(chosen.empty());
    dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[2])->click();
    dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[3])->click();
    // Clicking a radio button already checked still emits clicked but no toggled, so the repeated
    // 3 below proves that clicks are what counts.
    dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[3])->click();
    EXPECT_EQ(chosen, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(dialog.Mode(), 3);
}

// Each mode but "monitor Close" shows its own picture at the left of its choice, on its row.
TEST(MonitorModeDialog, EachModeButCloseHasItsPictureBesideItsChoice)
{
    TestDataFolder folder;
    CMonitorModeSettingDlg dialog(0, 0, {});
    dialog.show();
    std::vector<QImage> drawn;
    for (int mode = 0; mode < 4; ++mode) {
        const QRect choice =
            PlaceInWindow(dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[mode]));
        const int bitmap = MonitorModePictures::BitmapOf(mode);
        // Mode 3 has no bitmap, so it leaves the loop before the label lookup.
        if (mode == 3) {
            EXPECT_EQ(bitmap, 0);
            continue;
        }
        const auto* picture = dialog.Control<QLabel>(bitmap);
        ASSERT_NE(picture, nullptr) << mode;
        EXPECT_TRUE(IsDrawn(picture->pixmap())) << mode;
        const QRect place = PlaceInWindow(picture);
        EXPECT_LT(place.right(), choice.left()) << mode;
        // The choice's centre may lie up to 30 pixels below the picture's bottom edge and still
        // count as the same row.
        EXPECT_TRUE(choice.center().y() > place.top() && choice.center().y() < place.bottom() + 30)
            << mode;
        drawn.push_back(picture->pixmap().toImage());
    }
    // An assertion, because the indexes 0 to 2 below need three entries.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_NE(drawn[0], drawn[2]);
}
