#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "maintenance/dialogs/CPGMVersionInfoDlg.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Dlg = CPGMVersionInfoDlg;

// Two cards: an input card whose ARM stamp matches the reference and the control card.
VersionReport TwoCards(const TestDataFolder& folder)
{
    folder.Write(QStringLiteral("M9/Config/BaseVersion.ini"),
                 "[VersionInfo]\nInputARMVersion=2024-3-15 10:30:05\n");
    VersionReport report;
    report.modelCode = 9;
    report.referencePath = folder.Path(QStringLiteral("M9/Config/BaseVersion.ini"));
    CardVersion input;
    input.values = {2, 2024, 3, 15, 10, 30, 5, 2023, 12, 31, 9, 45, 59};
    CardVersion control;
    control.values = {0, 2024, 2, 1, 8, 0, 0, 2023, 11, 20, 16, 7, 8};
    report.cards = {input, control};
    return report;
}

QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

TEST(CardVersionDialog, ItTakesItsTextsFromItsSection)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[IDD408]\nTitle=Versions\n1=Fine\n2=Drop\nType=Kind\nInputCard=In\n");
    const Dlg dialog(TwoCards(folder));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Versions"));
    EXPECT_EQ(dialog.Control<QPushButton>(Dlg::IDOK)->text(), QLatin1String("Fine"));
    EXPECT_EQ(dialog.Control<QPushButton>(Dlg::IDCANCEL)->text(), QLatin1String("Drop"));
    EXPECT_EQ(dialog.Text(QStringLiteral("Type")), QLatin1String("Kind"));
    EXPECT_EQ(dialog.Text(QStringLiteral("InputCard")), QLatin1String("In"));
    // A text the language file lacks is the English one.
    EXPECT_EQ(dialog.Text(QStringLiteral("FPGA_Version")), QLatin1String("FPGA Version"));
}

// The first card is drawn in the bottom row, the last under the header; the control card's kind
// is one cell, the input card's a number and a name.
TEST(CardVersionDialog, TheFirstCardIsTheBottomRowInItsColours)
{
    TestDataFolder folder;
    Dlg dialog(TwoCards(folder));
    dialog.show();
    const QImage image = dialog.grab().toImage();
    ASSERT_GE(image.height(), 2 * Dlg::kRowHeight + Dlg::kHeaderBottom + 1);
    ASSERT_GE(image.width(), Dlg::kFpgaRight + 1);
    EXPECT_EQ(dialog.RowTop(0), 102);
    EXPECT_EQ(dialog.RowTop(1), 69);
    const int bottomRow = dialog.RowTop(0) + 20;
    const int topRow = dialog.RowTop(1) + 20;
    struct Probe
    {
        int x;
        int y;
        QColor colour;
    };
    const Probe probes[] = {
        {40, bottomRow, QColor(191, 219, 255)},    // the input card's number
        {Dlg::kNumberRight, bottomRow, Qt::black}, // the outline between number and name
        {120, bottomRow, QColor(191, 219, 255)},   // its name
        {300, bottomRow, QColor(114, 255, 140)},   // its ARM stamp, as the reference
        {500, bottomRow, QColor(114, 255, 140)},   // its FPGA stamp: no reference, as its ARM
        {Dlg::kNumberRight, topRow, QColor(255, 172, 190)}, // the control card's one cell
        {300, topRow, QColor(255, 172, 190)},
        {Dlg::kLeft - 1, Dlg::kHeaderTop - 1, Qt::black}, // the outline around the table
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(Pixel(image, probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
    }
    ScreenshotFolder pictures(QStringLiteral("card-versions"));
    EXPECT_TRUE(pictures.Save(dialog.grab(), QStringLiteral("two-cards")));
}
