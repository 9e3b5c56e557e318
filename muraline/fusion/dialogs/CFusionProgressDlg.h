#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QPointer>

class FusionStoreProgress;

// The bare progress bar of a store (dialog 315): it follows the store's progress and closes when
// the store has ended. Closing it early only hides the bar; the store goes on. It closes too when
// the progress goes.
class CFusionProgressDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 315;
    static constexpr int IDC_PROGRESS = 1189;

    explicit CFusionProgressDlg(FusionStoreProgress& progress, QWidget* parent = nullptr);

    // Shows a window of its own that deletes itself once closed.
    static void Show(FusionStoreProgress& progress, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<FusionStoreProgress> m_progress;
};
