#include "TestDataFolder.h"
#include "maintenance/dialogs/CFPGATemperatureMonDlg.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Dlg = CFPGATemperatureMonDlg;

// Two cards: an output card at 75.0 degrees and a card of kind 4 (named as an input card) at the
// same temperature, so that the second card's grey curve runs along y 300.
TemperatureRecord TwoCards()
{
    TemperatureRecord record;
    record.cardCount = 2;
    record.kinds = {1, 4};
    record.tenthsCelsius = {750, 750};
    return record;
}

QColor Grey()
{
    return {127, 127, 127};
}

} // namespace

// The boxes are named by slot and kind from the dialog's section and the labels show the
// temperatures; slots beyond the count are hidden. A kind whose name the section lacks is named
// by the slot alone.
TEST(TemperatureDialog, TheCardsShowTheirKindsAndTemperatures)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[IDD416]\nTitle=Heat\nInputCard=In\nOutputCard=Out\n");
    TemperatureMonitor monitor({});
    monitor.Open();
    Dlg dialog(monitor, 0);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Heat"));
    EXPECT_FALSE(dialog.Control<QCheckBox>(1059)->isVisible());
    monitor.OnReply(TwoCards());
    EXPECT_EQ(dialog.Control<QCheckBox>(1059)->text(), QLatin1String("1_Out"));
    EXPECT_EQ(dialog.Control<QCheckBox>(1074)->text(), QLatin1String("2_In"));
    EXPECT_EQ(dialog.Control<QLabel>(1154)->text(), QStringLiteral("75.0℃"));
    EXPECT_TRUE(dialog.Control<QLabel>(1155)->isVisible());
    EXPECT_FALSE(dialog.Control<QLabel>(1156)->isVisible());
    EXPECT_FALSE(dialog.Control<QCheckBox>(1215)->isVisible());

    // The last slot has its own box and label.
    TemperatureRecord all;
    all.cardCount = 17;
    all.kinds[16] = 7;
    all.tenthsCelsius[16] = 1234;
    monitor.OnReply(all);
    EXPECT_EQ(dialog.Control<QCheckBox>(1215)->text(), QLatin1String("17_"));
    EXPECT_EQ(dialog.Control<QLabel>(1169)->text(), QStringLiteral("123.4℃"));
    EXPECT_TRUE(dialog.Control<QLabel>(1169)->isVisible());
}

// Repaints draw the curves and add no sample; a cleared box leaves its curve out of the next
// paint.
TEST(TemperatureDialog, RepaintsDrawTheCurvesWithoutSampling)
{
    TestDataFolder folder;
    TemperatureMonitor monitor({});
    monitor.Open();
    Dlg dialog(monitor, 0);
    dialog.show();
    monitor.OnReply(TwoCards());
    monitor.OnReply(TwoCards());
    for (int paint = 0; paint < 3; ++paint) {
        EXPECT_EQ(dialog.grab().toImage().pixelColor(181, 300), Grey()) << paint;
    }
    EXPECT_EQ(monitor.History(1).size(), 2u);
    EXPECT_EQ(monitor.Curve(1), (std::vector<QPoint>{{180, 300}, {182, 300}}));

    dialog.Control<QCheckBox>(1074)->setChecked(false);
    EXPECT_NE(dialog.grab().toImage().pixelColor(181, 300), Grey());
    EXPECT_EQ(monitor.History(1).size(), 2u);
}
