#include "TestDataFolder.h"
#include "maintenance/dialogs/CMonitorModeSettingDlg.h"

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
    EXPECT_TRUE(chosen.empty());
    dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[2])->click();
    dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[3])->click();
    dialog.Control<QRadioButton>(CMonitorModeSettingDlg::kModeButtons[3])->click();
    EXPECT_EQ(chosen, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(dialog.Mode(), 3);
}
