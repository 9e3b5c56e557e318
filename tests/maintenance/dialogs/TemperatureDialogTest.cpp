#include "TestDataFolder.h"
#include "maintenance/dialogs/CFPGATemperatureMonDlg.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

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

// A card running at 46.6 degrees is drawn where its value lies on an axis that reaches down to 40
// degrees, not on the floor where 60 would be; OK and Cancel speak the dialog's language.
TEST(TemperatureDialog, ACoolCardIsDrawnWhereItsValueLiesInTheDialogsLanguage)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/Chinese.ini"),
                 "[IDD416]\nTitle=FPGA温度\n1=确定\n2=取消\n");
    TemperatureMonitor monitor({});
    monitor.Open();
    Dlg dialog(monitor, 1);
    dialog.show();
    EXPECT_EQ(dialog.Control<QPushButton>(Dlg::IDOK)->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.Control<QPushButton>(Dlg::IDCANCEL)->text(), QStringLiteral("取消"));

    TemperatureRecord cool = TwoCards();
    cool.tenthsCelsius = {750, 466};
    monitor.OnReply(cool);
    monitor.OnReply(cool);
    // y = 390 - (466 - 400) * 240 / 600.
    EXPECT_EQ(monitor.Curve(1), (std::vector<QPoint>{{180, 364}, {182, 364}}));
    const QImage picture = dialog.grab().toImage();
    EXPECT_EQ(picture.pixelColor(181, 364), Grey());
    EXPECT_NE(picture.pixelColor(181, 390), Grey());
}
