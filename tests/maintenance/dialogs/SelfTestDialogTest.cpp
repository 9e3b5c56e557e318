#include "TestDataFolder.h"
#include "maintenance/dialogs/CTestSoftwareDlg.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Dlg = CTestSoftwareDlg;

// One output card: signals DVI, VGA, HDMI; memory failed, video passed.
DeviceTestRecord OneCard(bool extension)
{
    DeviceTestRecord record;
    record.cardCount = 1;
    record.extension = extension;
    record.status[0][0] = 1;
    record.status[1][0] = 2;
    record.status[2][0] = 3;
    record.status[3][0] = 4;
    record.status[8][0] = 1;
    return record;
}

} // namespace

TEST(SelfTestDialog, TakesItsTextsFromItsSection)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[IDD403]\nTitle=Self test\nMem_OK=RAM\nOutputCard=Out\n");
    const Dlg dialog(0, OneCard(true));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Self test"));
    EXPECT_EQ(dialog.Text(QStringLiteral("Mem_OK")), QLatin1String("RAM"));
    EXPECT_EQ(dialog.Table().cells[1].text, QLatin1String("RAM"));
    // A text the language file lacks is the English one.
    EXPECT_EQ(dialog.Text(QStringLiteral("FlashSafe_OK")), QLatin1String("Flash Safety"));
}

// Without the extension the window is narrower by 130 pixels.
TEST(SelfTestDialog, NarrowerWithoutTheExtension)
{
    const Dlg wide(0, OneCard(true));
    const Dlg narrow(0, OneCard(false));
    EXPECT_EQ(wide.width() - narrow.width(), Dlg::kNarrowing);
    EXPECT_EQ(wide.height(), narrow.height());
    EXPECT_GT(narrow.width(), narrow.Table().right);
    EXPECT_GT(wide.width(), wide.Table().right);
}

// The painted table: the signal cells in their blue, the memory icon a red ball and the video
// icon a green one.
TEST(SelfTestDialog, PaintsTheSignalFillAndTheStatusBalls)
{
    Dlg dialog(0, OneCard(false));
    dialog.show();
    const QImage image = dialog.grab().toImage();
    // Unit 57: the signal cells start at x 144, the memory cell at 486 and the video cell at
    // 600; the card's row runs from y 90 to 150, its icons from y 92.
    EXPECT_EQ(image.pixelColor(150, 140), QColor(191, 219, 255));
    const QColor memory = image.pixelColor(486 + 38 + 16, 92 + 20);
    const QColor video = image.pixelColor(600 + 38 + 16, 92 + 20);
    EXPECT_GT(memory.red(), 2 * memory.green()) << memory.name().toStdString();
    EXPECT_GT(video.green(), 2 * video.red()) << video.name().toStdString();
}

// The reply has one form whatever the model: two cards of a separation model (101 answered them)
// fill two rows under the header, each with its signal cells in blue, and the control card's row
// closes the table.
TEST(SelfTestDialog, EveryModelsCardsAreDrawn)
{
    DeviceTestRecord two = OneCard(false);
    two.cardCount = 2;
    two.status[0][1] = 0;
    two.status[8][1] = 1;
    Dlg dialog(0, two);
    EXPECT_EQ(dialog.Table().cells.size(), 3u + 2u * 7u + 4u);
    dialog.show();
    const QImage image = dialog.grab().toImage();
    // Rows of 60 pixels from y 90: card 2, card 1, then the control card.
    for (const int rowTop : {90, 150, 210}) {
        EXPECT_EQ(image.pixelColor(150, rowTop + 50), QColor(191, 219, 255)) << rowTop;
    }
}
