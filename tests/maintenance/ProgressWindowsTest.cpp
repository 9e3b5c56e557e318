/*
 * Tests two progress windows: one that is told its position from outside and one that advances on
 * its own timer. The first is driven directly through its fields, SetProgress and close requests,
 * and then by a transfer run whose signals reach it through the event queue. Tests that follow a
 * run must therefore process events before they look at the window. What tells a completed
 * transfer from a cancelled or failed one is the dialog's result together with the position where
 * the bar stopped.
 */
#include "ScreenshotFolder.h"
#include "SpinEventLoop.h"
#include "link/protocol/TransferRun.h"
#include "maintenance/dialogs/CProgressDlg.h"
#include "maintenance/dialogs/CRealProgressDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

QLabel* ModeLabel(const CRealProgressDlg& dialog)
{
    return dialog.Control<QLabel>(CRealProgressDlg::IDC_MODE);
}

QString PercentText(const CRealProgressDlg& dialog)
{
    return dialog.Control<QLabel>(CRealProgressDlg::IDC_PERCENT)->text();
}

int BarValue(const QDialog& dialog)
{
    return dialog.findChild<QProgressBar*>()->value();
}

// sendEvent delivers the key before it returns, so the caller can check the window at once.
void PressEscape(QWidget& widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

TEST(CRealProgressDlg, TheModeDecidesWhatTheWindowShows)
{
    struct Case
    {
        const char* mode;
        ModelCode model;
        bool cancel;
        bool modeText;
    };
    // Cancel is hidden for an import, whichever case its first letter has. The mode text is hidden
    // in the import rows with models 107 and 105, but shown for an import with model 20.
    const Case cases[] = {
        {"Import", 107, false, false}, {"import", 105, false, false},
        {"Import", 20, false, true},   {"Export", 20, true, false},
        {"Upgrade", 20, true, true},   {"Input card FPGA upgrade", 106, true, true},
    };
    ScreenshotFolder pictures(QStringLiteral("progress-windows"));
    for (const Case& c : cases) {
        CRealProgressDlg dialog;
        dialog.m_modeText = QString::fromUtf8(c.mode);
        dialog.m_modelCode = c.model;
        // Set before show() and without SetProgress, so the 37% and the bar value below come from
        // the window taking up this field when it opens.
        dialog.m_position = 37;
        dialog.show();
        EXPECT_TRUE(dialog.IsActive()) << c.mode;
        EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDCANCEL)->isVisibleTo(&dialog), c.cancel)
            << c.mode << " " << c.model;
        EXPECT_EQ(ModeLabel(dialog)->isVisibleTo(&dialog), c.modeText) << c.mode << " " << c.model;
        EXPECT_EQ(ModeLabel(dialog)->text(), dialog.m_modeText);
        EXPECT_EQ(ModeLabel(dialog)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(PercentText(dialog), QLatin1String("37%"));
        EXPECT_EQ(BarValue(dialog), 37);
        EXPECT_TRUE(pictures.Save(
            dialog.grab(), QStringLiteral("%1-%2").arg(dialog.m_modeText.left(6)).arg(c.model)));
    }
}

TEST(CRealProgressDlg, ItClosesOnlyAtFullScaleAndCancelsOnlyBefore)
{
    CRealProgressDlg dialog;
    dialog.m_modeText = QStringLiteral("Upgrade");
    std::vector<int> cancels;
    QObject::connect(&dialog, &CRealProgressDlg::Cancelled, [&cancels] { cancels.push_back(1); });
    dialog.show();
    // One step short of full scale, where neither RequestClose() nor the widget's own close() may
    // end the window.
    dialog.SetProgress(99);
    dialog.RequestClose();
    dialog.close();
    EXPECT_TRUE(dialog.isVisible()) << "a close request before the bar is full is ignored";
    dialog.SetProgress(100);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible()) << "Cancel once the bar is full is ignored";
    EXPECT_TRUE(cancels.empty());
    dialog.RequestClose();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IdDialog::IDOK);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(dialog.m_position, 100);

    // Shown again for the next transfer; Esc ends it while the Cancel button is hidden.
    dialog.m_modeText = QStringLiteral("Import");
    dialog.m_position = 0;
    dialog.show();
    ASSERT_TRUE(dialog.IsActive());
    dialog.SetProgress(40);
    PressEscape(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IdDialog::IDCANCEL);
    EXPECT_EQ(dialog.m_position, 40);
    // The one signal comes from Esc at 40; reject() at 100 emitted none.
    EXPECT_EQ(cancels.size(), 1u);
}

// The window following a run: everything arrives by queued signals.
class FollowTransferTest : public testing::Test
{
protected:
    FollowTransferTest()
    {
        // The window is tied to the run before Begin, so that signals from the very start of the
        // run can reach it.
        FollowTransfer(m_dialog, m_run);
        m_dialog.m_modeText = QStringLiteral("Input card FPGA upgrade");
        m_run.Begin(TransferRun::Kind::CardKinds, {}, QByteArray("cancel"));
        m_dialog.show();
    }

    // Declared ahead of the run, whose sender appends here, so it is built before the run and
    // destroyed after it.
    std::vector<QByteArray> m_sent;
    TransferRun m_run{[this](QByteArrayView frame) {
        m_sent.push_back(frame.toByteArray());
    }};
    CRealProgressDlg m_dialog;
};

TEST_F(FollowTransferTest, TheWindowShowsProgressStagesAndTheEnd)
{
    m_run.SetPercent(37);
    EXPECT_EQ(PercentText(m_dialog), QLatin1String("0%")) << "nothing is set from inside the run";
    QCoreApplication::processEvents();
    EXPECT_EQ(PercentText(m_dialog), QLatin1String("37%"));
    EXPECT_EQ(BarValue(m_dialog), 37);

    m_run.BeginStage(QStringLiteral("Monitor card FPGA upgrade"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ModeLabel(m_dialog)->text(), QLatin1String("Monitor card FPGA upgrade"));
    EXPECT_EQ(BarValue(m_dialog), 0);
    // The percent and the end wait in the queue for the same processEvents(). The window finishes
    // at 100% although the last percent set was 50.
    m_run.SetPercent(50);
    m_run.Finish();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), IdDialog::IDOK);
    EXPECT_EQ(PercentText(m_dialog), QLatin1String("100%"));
}

// A failure closes the window where the bar stood: it never looks like a complete transfer.
TEST_F(FollowTransferTest, AFailureClosesTheWindowAndItsCancelCancelsTheRun)
{
    // This percent is still queued when the run fails, yet it takes effect before the window
    // closes: the bar stays at 37, neither at 0 nor at 100.
    m_run.SetPercent(37);
    m_run.Fail(QStringLiteral("UpgradeSTM32FailedText"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), IdDialog::IDCANCEL);
    EXPECT_EQ(PercentText(m_dialog), QLatin1String("37%"));
    EXPECT_EQ(BarValue(m_dialog), 37);
    EXPECT_FALSE(m_dialog.IsActive());

    m_run.Begin(TransferRun::Kind::CardKinds, {}, QByteArray("cancel"));
    m_dialog.m_position = 0;
    m_dialog.show();
    // click() works through at once: the cancel frame given to Begin is sent and the run is back
    // at None before events are processed. The run's own end reaches the window later, after the
    // result is already set.
    m_dialog.Control<QPushButton>(IdDialog::IDCANCEL)->click();
    EXPECT_EQ(m_dialog.result(), IdDialog::IDCANCEL);
    EXPECT_EQ(m_sent, std::vector<QByteArray>{"cancel"});
    EXPECT_EQ(m_run.Current(), TransferRun::Kind::None);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_dialog.result(), IdDialog::IDCANCEL) << "the run's own end leaves the result";
}

TEST(CProgressDlg, TheBarFillsItselfTickByTickAndTheWindowEnds)
{
    CProgressDlg dialog;
    dialog.m_rangeMax = 60;
    dialog.show();
    // The bar trails the tick count by one: after 60 ticks it stands at 59, and the 61st brings it
    // to 60 and closes the window.
    for (int tick = 1; tick <= 60; ++tick) {
        dialog.OnTimer(CProgressDlg::kTimerId);
    }
    // Another timer's id moves nothing and does not count as the 61st tick.
    dialog.OnTimer(CProgressDlg::kTimerId + 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(BarValue(dialog), 59);
    dialog.OnTimer(CProgressDlg::kTimerId);
    EXPECT_FALSE(dialog.isVisible()) << "closed on the 61st tick";
    EXPECT_EQ(BarValue(dialog), 60);
    EXPECT_EQ(dialog.result(), IdDialog::IDCANCEL);
}

TEST(CProgressDlg, ItsOwnTimerEndsIt)
{
    CProgressDlg dialog;
    dialog.m_rangeMax = 2;
    // open() shows the dialog without blocking, so the test can spin the event loop in which the
    // dialog's own timer fires.
    dialog.open();
    EXPECT_TRUE(SpinEventLoop([&dialog] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(BarValue(dialog), 2);
}

} // namespace
