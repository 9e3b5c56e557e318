#pragma once

#include "device/ModelCode.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QString>

class TransferRun;

// The progress window of a transfer (resource 374): the bar (1189) with the percentage at its
// right (1154), the mode text above it in red (1155) and Cancel (2) under it. The transfer moves
// it; it ends itself at full scale (IDOK) or, on a failure, where the bar stood (IDCANCEL), and
// Cancel or Esc end it only before full scale (IDCANCEL).
// A request to close, the title bar's included, is ignored until the bar is full. The object may
// be shown again for the next transfer.
class CRealProgressDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 374;
    static constexpr int IDC_PERCENT = 1154;
    static constexpr int IDC_MODE = 1155;
    static constexpr int IDC_PROGRESS = 1189;

    explicit CRealProgressDlg(QWidget* parent = nullptr);

    // Set by the opener before each showing. The mode text "Import" (in any case) hides Cancel,
    // and for the separation models 105 to 109 the mode text too; "Export" hides the mode text;
    // any other mode text (an upgrade, a card kind) shows both. The mode text is shown as the
    // language file's text under that key of section IDD374, when it has one.
    int m_language = 0;
    ModelCode m_modelCode = 105;
    int m_position = 0; // the bar's start, and where it stood when the window ended
    int m_rangeMin = 0;
    int m_rangeMax = 100;
    QString m_modeText = QStringLiteral("Import");

    // From the window's initialisation until it ends itself.
    bool IsActive() const { return m_active; }

public slots:
    // The bar's position, and the percentage text ("37%").
    void SetProgress(int position);
    // The mode text of a new stage (the next card kind).
    void SetModeText(const QString& text);
    // Closes the window when the bar is full; otherwise nothing.
    void RequestClose();
    // Closes the window of a transfer that failed, the bar left where it stood: a failure never
    // looks complete.
    void CloseOnFailure();
    // Cancel and Esc: end the window before the bar is full; nothing once it is.
    void reject() override;

signals:
    // The window ended by Cancel or Esc.
    void Cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnInitDialog();
    int Position() const;

    LanguageText m_texts;
    bool m_active = false;
};

// Makes the window follow the transfer run by queued signals: progress, a new stage (its caption,
// the bar at 0), and the run's end: the bar full and the window closed when it finished or was
// cancelled, the window closed with the bar where it stood when it failed; the window's Cancel
// cancels the run. Once per window and run.
void FollowTransfer(CRealProgressDlg& dialog, TransferRun& run);
