#pragma once

#include "setup/dialogs/NavigationPage.h"

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

// How two or three windows share the screen (dialog 298): five picture buttons, by hand, side
// by side, stacked, a centred 4:3 box or a centred 16:9 box; exactly the chosen one checked.
// The pictures follow the window count each time the page is shown.
class CNavWindowLayout717Dlg final : public NavigationPage
{
    Q_OBJECT

public:
    // The buttons of the arrangements 0 to 4.
    static constexpr std::array<int, 5> kButtons = {1208, 1063, 1064, 1065, 1085};

    explicit CNavWindowLayout717Dlg(NavigationState& state);

    void initializePage() override;
    int Chosen() const { return m_chosen; }

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    void Choose(int layout);

    std::array<QToolButton*, 5> m_buttons = {};
    int m_chosen = 1;
};

// The sizes of windows side by side or stacked (dialogs 313 and 314, two and three windows):
// the first (and second) window's width or height; the last window takes what is left, which
// a label shows. Each showing offers halves or thirds after a change, else the stored sizes.
class CNavWindowsSizeDlg final : public NavigationPage
{
    Q_OBJECT

public:
    static constexpr int IDC_FIRST = 1068;
    static constexpr int IDC_SECOND = 1069;

    CNavWindowsSizeDlg(int dialog, int windows, NavigationState& state);

    void initializePage() override;
    // The label of what is left for the last window.
    QLabel* Remaining() const { return m_remaining; }
    // The note that names the limit when a typed size was cut; empty until one was.
    QLabel* Note() const { return m_note; }

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    static int Value(const QLineEdit* edit);
    void OnFirstChanged();
    void OnSecondChanged();
    void ShowRemaining();
    // Tells that window `window` (1 or 2) was cut to `largest`.
    void ShowCut(int window, int largest);

    int m_windows;
    QLineEdit* m_first = nullptr;
    QLineEdit* m_second = nullptr;
    QLabel* m_remaining = nullptr;
    QLabel* m_note = nullptr;
};
