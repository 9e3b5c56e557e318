#pragma once

#include <QMdiSubWindow>

// The one child window of the main frame; it holds the view and is always maximised.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* view, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void KeepMaximised();

    // Maximising raises a state change of its own, which must not maximise again.
    bool m_maximising = false;
};
