/*
 * Drives the custom EDID dialog and its timing detail through their controls and checks what the
 * operator would see: cut-back sizes, message boxes, the refresh text and the built bytes. The
 * fixture writes a language file and records message boxes, so a box can be compared by its key
 * and insert. Values typed into the edits reach the timing and the record through accept, and a
 * clock set in the detail travels back to the first dialog when the detail is accepted.
 */
#include "../../screens/dialogs/ScreenDialogFixture.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "sources/dialogs/CSourceEDIDDefineSettingDlg.h"
#include "sources/dialogs/CSourceEDIDDetailParameterDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using Define = CSourceEDIDDefineSettingDlg;
using Detail = CSourceEDIDDetailParameterDlg;

// Each message of the custom EDID shows its key and its insert, so that a test reads what a box
// said.
class CustomEdidDialogTest : public testing::Test
{
protected:
    // The folder member already exists when this body runs, and the texts are on disk before a
    // test body creates its first dialog.
    CustomEdidDialogTest()
    {
        QByteArray text = "[MessageText]\n";
        for (const char* key : {"DEDIDWidthLimitText", "DEDIDHeightLimitText",
                                "DEDIDPixelClockText", "DEDIDFrameRateText"}) {
            // The value repeats the key before the insert, so a limit of 8176 reads as
            // "DEDIDWidthLimitText 8176" and a wrong key fails the comparison as surely as a wrong
            // number.
            text += QByteArray(key) + "=" + key + " %s\n";
        }
        folder.Write(QStringLiteral("Languages/English.ini"), text);
    }

    // QLineEdit emits textEdited only for input by the user, not for setText, so the signal is
    // sent by hand to reach slots that listen for typing.
    static void Type(QLineEdit* edit, const char* text)
    {
        edit->setText(QLatin1String(text));
        emit edit->textEdited(edit->text());
    }

    TestDataFolder folder;
    // Lives from before the test body until after it, so it outlasts the dialogs created there.
    RecordingMessageBox boxes;
};

TEST_F(CustomEdidDialogTest, SizesAboveTheirLimitsAreCutBackWithTheirMessage)
{
    struct Case
    {
        int edit;
        int spin;
        const char* typed;
        const char* shown;
        const char* box; // the box's text, or null for none
    };
    // The limits themselves, such as 8176, pass without a box, while 4089 is one too high and
    // falls back to 4088. The row of twenty nines is larger than a 64-bit integer holds and must
    // still end at the limit instead of wrapping or reading as 0.
    const Case cases[] = {
        {Define::IDC_WIDTH, Define::IDC_WIDTH_SPIN, "8500", "8176", "DEDIDWidthLimitText 8176"},
        {Define::IDC_WIDTH, Define::IDC_WIDTH_SPIN, "8176", "8176", nullptr},
        {Define::IDC_WIDTH, Define::IDC_WIDTH_SPIN, "99999999999999999999", "8176",
         "DEDIDWidthLimitText 8176"},
        {Define::IDC_HEIGHT, Define::IDC_HEIGHT_SPIN, "4089", "4088", "DEDIDHeightLimitText 4088"},
        {Define::IDC_HEIGHT, Define::IDC_HEIGHT_SPIN, "1080", "1080", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each row has its own recorder, so the count below concerns the boxes of that row alone.
        RecordingMessageBox caseBoxes;
        Define dialog(0);
        Type(dialog.Control<QLineEdit>(c.edit), c.typed);
        EXPECT_EQ(dialog.Control<QLineEdit>(c.edit)->text(), QLatin1String(c.shown));
        // The spin box has to follow the cut-back text, or the two controls would show different
        // sizes.
        EXPECT_EQ(dialog.Control<QSpinBox>(c.spin)->value(), QString::fromLatin1(c.shown).toInt());
        ASSERT_EQ(caseBoxes.Requests().size(), c.box != nullptr ? 1U : 0U);
        if (c.box != nullptr) {
            EXPECT_EQ(caseBoxes.Requests()[0].text, QLatin1String(c.box));
            EXPECT_EQ(caseBoxes.Requests()[0].type, MessageBoxSeam::MB_ICONINFORMATION);
        }
    }
}

TEST_F(CustomEdidDialogTest, OkBuildsOrStaysOpenWithTheReason)
{
    Define fresh(0);
    fresh.show();
    fresh.accept();
    ASSERT_EQ(fresh.result(), QDialog::Accepted);
    // The clock is stored in units of 10 kHz, low byte first: 526,080 kHz is 52,608 units, or
    // CD80.
    EXPECT_EQ(fresh.Record().bytes[54], 0x80);
    EXPECT_EQ(fresh.Record().bytes[55], 0xCD);

    Define fast(0);
    fast.Control<QLineEdit>(Define::IDC_RATE)->setText(QStringLiteral("70"));
    fast.show();
    fast.accept();
    EXPECT_TRUE(fast.isVisible()) << "a clock above 600 MHz keeps the dialog open";
    ASSERT_EQ(boxes.Requests().size(), 1U);
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("DEDIDPixelClockText 600"));
    EXPECT_EQ(boxes.Requests()[0].type,
              MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION);
    // The refused clock is still kept in the timing: 4000 x 2192 x 70 / 1000 = 613,760 kHz, past
    // the limit of 600,000.
    EXPECT_EQ(fast.Timing().pixelClockKHz, 613760);

    fast.Control<QLineEdit>(Define::IDC_RATE)->setText(QStringLiteral("abc"));
    // The same dialog is accepted a second time, so the newest box is the one to read.
    fast.accept();
    EXPECT_TRUE(fast.isVisible()) << "a rate that is no number is refused, not built with clock 0";
    EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("DEDIDFrameRateText abc"));
}

TEST_F(CustomEdidDialogTest, TheDetailShowsTheRefreshAsTypedAndTheClockRedAbove600MHz)
{
    // The totals are 1920 + 88 + 44 + 148 = 2200 by 1080 + 4 + 5 + 36 = 1125, and 148,500 kHz over
    // them is exactly 60 Hz.
    Detail detail(0, TimingBlock{1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500});
    auto* clock = detail.Control<QLineEdit>(Detail::IDC_CLOCK);
    const QColor normal = clock->palette().color(QPalette::Text);
    EXPECT_EQ(detail.RefreshText(), QStringLiteral("60.00"));
    EXPECT_FALSE(detail.Control<QLineEdit>(Detail::IDC_WIDTH)->isEnabled());

    // One kHz past the limit turns the text red, and exactly 600,000 restores the normal colour,
    // so the limit itself is allowed.
    clock->setText(QStringLiteral("600001"));
    EXPECT_EQ(clock->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(detail.RefreshText(), QStringLiteral("242.42"));
    clock->setText(QStringLiteral("600000"));
    EXPECT_EQ(clock->palette().color(QPalette::Text), normal);

    // A back porch of 1136 makes the vertical total 2225, and 600,000 kHz over 2200 x 2225 is
    // 122.57 Hz.
    detail.Control<QLineEdit>(Detail::IDC_V_BACK)->setText(QStringLiteral("1136"));
    EXPECT_EQ(detail.RefreshText(), QStringLiteral("122.57"));
    EXPECT_EQ(detail.Timing(), (TimingBlock{1920, 88, 44, 148, 1080, 4, 5, 1136, 1, 1, 600000}));
}

TEST_F(CustomEdidDialogTest, TheDetailsClockIsBuiltUntilTheSizeChanges)
{
    // The operator sets the clock to 500 MHz in the timing detail and accepts it.
    const auto setDetailClock = [](Define& dialog) {
        // Set up before the click, because the detail opens during the click and this handler is
        // what fills and accepts it.
        OnNextModal([](QWidget* modal) {
            auto* detail = qobject_cast<Detail*>(modal);
            ASSERT_NE(detail, nullptr);
            detail->Control<QLineEdit>(Detail::IDC_CLOCK)->setText(QStringLiteral("500000"));
            detail->accept();
        });
        dialog.Control<QPushButton>(Define::IDC_TIMING_DETAIL)->click();
    };
    Define dialog(0);
    dialog.show();
    setDetailClock(dialog);
    // 500,000 kHz over 4000 x 2192.
    EXPECT_EQ(dialog.Control<QLineEdit>(Define::IDC_RATE)->text(), QStringLiteral("57.03"));
    // The rate edit shows a rounded 57.03, which would give back 500,039 kHz. The bytes 50 C3 are
    // 50,000 units, so the clock came from the detail and not from the rate.
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Record().bytes[54], 0x50);
    EXPECT_EQ(dialog.Record().bytes[55], 0xC3);

    Define resized(0);
    resized.show();
    setDetailClock(resized);
    // A new width drops the detail's clock, and the next one is worked out from the rate shown.
    Type(resized.Control<QLineEdit>(Define::IDC_WIDTH), "3000");
    resized.accept();
    ASSERT_EQ(resized.result(), QDialog::Accepted);
    // (3000 + 160) x 2192 x 57.03 / 1000.
    EXPECT_EQ(resized.Timing().pixelClockKHz, 395030);
}

} // namespace
