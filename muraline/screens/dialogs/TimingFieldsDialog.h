#pragma once

#include "models/RefreshRateText.h"
#include "shell/dialogs/IdDialog.h"

#include <array>

class QComboBox;
class QLineEdit;

// The timing fields that the output timing dialog and the EDID timing detail share: the pixel
// clock, the active size (shown, not edited), the porches and syncs, the refresh rate they give
// (shown as they are typed) and the two polarity lists, "NEGTIVE" and "POSITIVE". The fields
// take digits only; their labels take the language file's texts of the dialog's section.
class TimingFieldsDialog : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_CLOCK = 1068;
    static constexpr int IDC_WIDTH = 1069;
    static constexpr int IDC_HEIGHT = 1070;
    static constexpr int IDC_H_FRONT = 1083;
    static constexpr int IDC_H_SYNC = 1080;
    static constexpr int IDC_H_BACK = 1072;
    static constexpr int IDC_V_FRONT = 1153;
    static constexpr int IDC_V_SYNC = 1075;
    static constexpr int IDC_V_BACK = 1076;
    static constexpr int IDC_REFRESH = 1071;
    static constexpr int IDC_H_POLARITY = 1073;
    static constexpr int IDC_V_POLARITY = 1096;
    static constexpr int IDC_H_POLARITY_LABEL = 1163;
    static constexpr int IDC_V_POLARITY_LABEL = 1164;

    // The resource's own label texts, used where the language file has none: clock, width,
    // height, the three horizontal and the three vertical fields, refresh, the two polarities.
    using LabelTexts = std::array<const char*, 12>;

    // What the fields hold now.
    TimingFieldTexts Texts() const;
    int HPolarity() const;
    int VPolarity() const;
    QString RefreshText() const;

protected:
    TimingFieldsDialog(int resourceId, int language, const LabelTexts& labels, QWidget* parent);

    // Fills the fields and polarities (1 is "POSITIVE", anything else "NEGTIVE"); the refresh
    // rate follows.
    void SetFields(const TimingFieldTexts& texts, int hPolarity, int vPolarity);
    // Runs after every change of a field; shows the refresh rate.
    virtual void OnFieldsEdited();
    // Hides the polarity lists and their labels.
    void HidePolarities();

    QLineEdit* ClockEdit() const;

private:
    std::array<QLineEdit*, 9> m_edits = {};
    QLineEdit* m_refresh = nullptr;
    QComboBox* m_hPolarity = nullptr;
    QComboBox* m_vPolarity = nullptr;
};
