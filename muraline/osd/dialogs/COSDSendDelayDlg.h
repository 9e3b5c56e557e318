#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <optional>

class QLineEdit;

// The OSD data delay dialog: the delay between picture chunks in milliseconds, digits only, with
// arrows that step it from 0 to 1000 (a larger number can still be typed). Modal.
class COSDSendDelayDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 345;
    static constexpr int IDC_DELAY = 1068;
    static constexpr int IDC_STEPS = 1124;
    static constexpr int IDC_LABEL = 1154;
    static constexpr int kMostSteps = 1000;

    COSDSendDelayDlg(int language, const QString& delay, QWidget* parent = nullptr);

    QString DelayText() const;

    // Runs the dialog modally over parent; the delay text on OK, none on Cancel.
    static std::optional<QString> Run(int language, const QString& delay, QWidget* parent);

private:
    QLineEdit* m_delay = nullptr;
};
