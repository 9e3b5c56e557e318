#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QBasicTimer>

// The busy bar (resource 348) shown while the device works after a command: the bar (1189) fills
// itself one step per 100 ms tick from the position to the maximum and the window then ends
// itself with IDCANCEL, (maximum - position + 1) ticks after it opened.
class CProgressDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 348;
    static constexpr int IDC_PROGRESS = 1189;
    // The window's one timer and its period.
    static constexpr int kTimerId = 1;
    static constexpr int kTickMs = 100;

    explicit CProgressDlg(QWidget* parent = nullptr);

    // Runs the bar modally over parent in the language, from position to maximum, until it has
    // filled itself.
    static void Run(int language, int position, int minimum, int maximum, QWidget* parent);

    // Set by the opener before showing it; the language is not used by the window.
    int m_language = 0;
    int m_position = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 100;

    // One tick of timer id; ticks of other timers are ignored.
    void OnTimer(int id);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
};
