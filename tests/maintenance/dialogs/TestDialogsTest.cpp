/*
 * Checks the texts of two test dialogs and the requests made by the second one's pattern buttons.
 * The first dialog is built once per language number and takes its texts without a data folder.
 * The second reads a language file written beforehand and reports each pattern click through a
 * callback that collects pairs.
 */
#include "TestDataFolder.h"
#include "maintenance/dialogs/CBCGPTestDlg.h"
#include "maintenance/dialogs/CBCGPTestSystemDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// English and simplified Chinese have their texts; any other language keeps the dialog's own.
TEST(TestWindow, ShowsTheTextsOfItsLanguage)
{
    struct Case
    {
        int language;
        const char* caption;
        const char* grid;
        const char* ok;
    };
    // Language 2 stands for any language without texts of its own, so its row equals that of
    // language 0.
    const Case cases[] = {{0, "Test Window", "Grid Graph", "OK"},
                          {1, "测试窗口", "网格图形", "确定"},
                          {2, "Test Window", "Grid Graph", "OK"}};
    for (const Case& c : cases) {
        const CBCGPTestDlg dialog(c.language);
        // The captions are plain char literals holding UTF-8, so they are decoded before they are
        // compared with a QString.
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(dialog.Control<QGroupBox>(CBCGPTestDlg::IDC_GRID_GROUP)->title(),
                  QString::fromUtf8(c.grid))
            << c.language;
        EXPECT_EQ(dialog.Control<QPushButton>(CBCGPTestDlg::IDOK)->text(), QString::fromUtf8(c.ok))
            << c.language;
    }
}

// The rig's texts come from its section; the port list ends with the usual ports, 9600 is the
// baud chosen, and each pattern button asks for its own pattern.
TEST(TestRigDialog, ItsTextsPortsAndPatternButtons)
{
    TestDataFolder folder;
    // Written before the dialog is built, so that its texts are there to be read; numeric keys
    // such as 1065 are control ids.
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[IDD277]\nTitle=Rig\n1065=Scene one\n1148=Diamond\n");
    std::vector<std::pair<int, int>> asked;
    CBCGPTestSystemDlg dialog(0, {QStringLiteral("/dev/ttyUSB0")},
                              [&asked](int kind, int choice) { asked.emplace_back(kind, choice); });
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Rig"));
    EXPECT_EQ(dialog.Control<QPushButton>(1065)->text(), QLatin1String("Scene one"));
    const auto* ports = dialog.Control<QComboBox>(CBCGPTestSystemDlg::IDC_PORT_LIST);
    // One port handed in plus eight usual ones make 9, which puts the last at index 8. The one
    // handed in comes first and is the current choice.
    ASSERT_EQ(ports->count(), 9);
    EXPECT_EQ(ports->currentText(), QLatin1String("/dev/ttyUSB0"));
    EXPECT_EQ(ports->itemText(8), QLatin1String("/dev/ttyS7"));
    EXPECT_EQ(dialog.Control<QComboBox>(CBCGPTestSystemDlg::IDC_BAUD_LIST)->currentText(),
              QLatin1String("9600"));

    for (const int id : {1065, 1085, 1086, 1116, 1148}) {
        dialog.Control<QPushButton>(id)->click();
    }
    // The pairs follow the click order: 1065 gives {0, 1}, 1085 gives {0, 2}, and 1086, 1116 and
    // 1148 give kind 1 with choices 0, 1 and 2.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    // Asking for patterns must leave the serial port closed.
    EXPECT_FALSE(dialog.Rig().PortOpened());
}
