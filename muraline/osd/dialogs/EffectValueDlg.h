#pragma once

#include "osd/WindowEffectForms.h"
#include "shell/dialogs/IdDialog.h"

#include <QString>

class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;

// The value dialog of one window effect, under its resource number: transparency (329, with
// slider), edge feathering (330, with slider and the on/off radios) and matting (331, with the
// radios). The edit takes digits; a value above the range puts the previous text back, a value
// below it stays as typed. Modal; the opener reads the text and the radio after OK.
class EffectValueDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_SLIDER = 1081;
    static constexpr int IDC_VALUE = 1068;
    static constexpr int IDC_STEPS = 1124;
    static constexpr int IDC_EFFECT_ON = 1058;
    static constexpr int IDC_EFFECT_OFF = 1152;
    static constexpr int IDC_FIRST_LABEL = 1154;

    // value: the current value as text; radio: 0 the first radio button (effect on), 1 the second.
    EffectValueDlg(int resourceId, int language, const QString& value, int radio,
                   QWidget* parent = nullptr);

    QString ValueText() const;
    // 1 when the second radio button is selected, else 0 (always 0 without radios).
    int Radio() const;

private:
    void OnTyped(const QString& text);
    void UpdateEnabled();

    WindowEffectForms::Form m_form;
    QString m_text;
    QLineEdit* m_value = nullptr;
    QSpinBox* m_steps = nullptr;
    QSlider* m_slider = nullptr;
    QRadioButton* m_off = nullptr;
};
