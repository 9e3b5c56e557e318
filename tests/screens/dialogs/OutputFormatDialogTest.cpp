/*
 * Checks how the custom format dialog limits a size and which timing it returns on OK. An
 * oversized width is corrected while it is typed, while the pixel count is judged only on OK: a
 * refusal shows a box and leaves the dialog open. An accepted size keeps the timing it came with
 * if that has the same size, and otherwise gets a generated one.
 */
#include "ScreenDialogFixture.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Dlg = CBCGDefineOutputFormatDlg;

class OutputFormatDialogTest : public testing::Test
{
protected:
    OutputFormatDialogTest() { WriteScreenLanguage(m_folder); }

    // The large flag selects the pixel limit: 2600000 without it, 4608000 with it. The edge limits
    // of 4095 and 4000 are the same in both cases.
    static Dlg::Setup Setup(const char* width, const char* height, bool large = false)
    {
        Dlg::Setup setup;
        setup.mostWidth = 4095;
        setup.mostHeight = 4000;
        setup.largeLimit = large;
        setup.widthText = QLatin1String(width);
        setup.heightText = QLatin1String(height);
        return setup;
    }

    // Shows the dialog and presses OK; true when it closed.
    static bool PressOk(Dlg& dialog)
    {
        dialog.show();
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
};

TEST_F(OutputFormatDialogTest, AWidthAboveTheLargestIsClipped)
{
    Dlg dialog(Setup("1920", "1080"));
    auto* width = dialog.Control<QLineEdit>(Dlg::IDC_HSIZE);
    width->setText(QStringLiteral("4200"));
    // Setting the text in code does not raise textEdited, so the signal that starts the check is
    // emitted by hand.
    emit width->textEdited(width->text());
    ASSERT_EQ(m_boxes.TextKeys(), (std::vector<QString>{"DOutputFormatHText"}));
    EXPECT_TRUE(m_boxes.Requests()[0].text.startsWith(QStringLiteral("DOutputFormatHText 4095")));
    EXPECT_EQ(width->text(), QStringLiteral("4095"));
}

TEST_F(OutputFormatDialogTest, ThePixelLimitAloneDecides)
{
    struct Case
    {
        const char* width;
        const char* height;
        bool large;
        const char* refusal; // the box's text, or null when OK closes
    };
    // The products lie close to the limits: 1920 x 1400 = 2688000 exceeds 2600000 and 4095 x 634 =
    // 2596230 does not; 3840 x 1200 = 4608000 is exactly the large limit and passes, and one more
    // line is refused.
    const Case cases[] = {
        {"1920", "1400", false, "DOutputFormatText 1920 1400 2600000"},
        {"3840", "1201", true, "DOutputFormatText 3840 1201 4608000"},
        // Within the limits, although the clock leaves them too little blanking for 60 Hz.
        {"3840", "1200", true, nullptr},
        {"4095", "634", false, nullptr},
        {"1920", "1080", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // A recorder for each case keeps the boxes of one size out of the count for the next.
        RecordingMessageBox boxes;
        Dlg dialog(Setup(c.width, c.height, c.large));
        const bool closed = PressOk(dialog);
        EXPECT_EQ(closed, c.refusal == nullptr);
        if (c.refusal != nullptr) {
            ASSERT_EQ(boxes.Requests().size(), 1U);
            EXPECT_TRUE(boxes.Requests()[0].text.startsWith(QLatin1String(c.refusal)))
                << boxes.Requests()[0].text.toStdString();
        } else {
            EXPECT_TRUE(boxes.Requests().empty());
            EXPECT_EQ(dialog.Timing().activeWidth, QLatin1String(c.width).toInt());
        }
    }
}

TEST_F(OutputFormatDialogTest, OkKeepsATimingOfTheSameSizeAndGeneratesAnotherOne)
{
    Dlg::Setup setup = Setup("1920", "1080");
    setup.timing = {1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500};
    Dlg same(setup);
    ASSERT_TRUE(PressOk(same));
    EXPECT_EQ(same.Timing(), setup.timing);

    // The stored timing is still the one for 1920 x 1080, so the new size no longer matches it.
    setup.widthText = QStringLiteral("1024");
    setup.heightText = QStringLiteral("768");
    Dlg other(setup);
    ASSERT_TRUE(PressOk(other));
    // The generated totals are 1356 by 799, and 65000000 / (1356 x 799) is about 59.99 Hz.
    EXPECT_EQ(other.Timing(), (TimingBlock{1024, 112, 112, 108, 768, 10, 6, 15, 1, 1, 65000}));
}

TEST_F(OutputFormatDialogTest, TheTimingButtonIsForModels106To109)
{
    // The pairs sit on both sides of each end of the range, where an off-by-one would show.
    for (const auto& [model, shown] : {std::pair{105, false}, std::pair{106, true},
                                       std::pair{109, true}, std::pair{110, false}}) {
        Dlg::Setup setup = Setup("1920", "1080");
        setup.modelCode = model;
        Dlg dialog(setup);
        dialog.show();
        EXPECT_EQ(dialog.Control<QPushButton>(Dlg::IDC_OUTPUT_TIMING)->isVisible(), shown) << model;
    }
}

} // namespace
