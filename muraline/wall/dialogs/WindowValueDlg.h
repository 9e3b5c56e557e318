#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>

class QRadioButton;
class QSpinBox;

// A plain dialog of one window effect: its value in a spin box kept within the effect's range
// and, for the effects that can be switched off, two radio buttons (the first keeps the effect
// on, the second switches it off and disables the value). It stands in for the effect dialogs
// with slider until they are built, under their resource numbers; the control identifiers below
// are its own. Modal; the opener reads the values after OK.
class WindowValueDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD_TRANSPARENCY = 329;
    static constexpr int IDD_EDGE_FEATHER = 330;
    static constexpr int IDD_MATTING = 331;
    static constexpr int IDC_VALUE_LABEL = 1000;
    static constexpr int IDC_VALUE = 1001;
    static constexpr int IDC_EFFECT_ON = 1002;
    static constexpr int IDC_EFFECT_OFF = 1003;

    // What the dialog of one resource shows.
    struct Setup
    {
        int resourceId = IDD_TRANSPARENCY;
        int minimum = 0;
        int maximum = 100;
        bool switchable = false;
    };
    // The set-up of each of the three resources; any other number gives the transparency's.
    static Setup SetupOf(int resourceId);

    // value: the current value as text (kept within the range); radio: 0 the first radio button,
    // 1 the second (only where the effect is switchable).
    WindowValueDlg(const Setup& setup, int language, const QString& value, int radio,
                   QWidget* parent = nullptr);

    QString ValueText() const;
    // 1 when the second radio button is selected, else 0.
    int Radio() const;

private:
    void UpdateEnabled();

    QSpinBox* m_value = nullptr;
    QRadioButton* m_off = nullptr;
};
