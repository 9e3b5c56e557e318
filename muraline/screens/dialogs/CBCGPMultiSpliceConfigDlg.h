#pragma once

#include "link/session/DeviceLinkRef.h"
#include "models/ModelCodes.h"
#include "screens/rules/MultiSplice.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

class QCheckBox;
class QComboBox;

// The device's multi-splice mode: on or off, and the layout from the model's list. OK writes
// the choice to the device and then keeps it in State(); on a closed link it tells the operator
// and stays open, with the kept state unchanged.
class CBCGPMultiSpliceConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 312;
    static constexpr int IDC_LABEL = 1154;
    static constexpr int IDC_ENABLE = 1059;
    static constexpr int IDC_MODES = 1071;

    // link: where OK writes the mode (copied; it does not follow later connects).
    CBCGPMultiSpliceConfigDlg(int language, ModelCode modelCode, const MultiSpliceState& state,
                              const DeviceLinkRef& link, QWidget* parent = nullptr);

    // The state as the device was told it; the given one until OK passed.
    const MultiSpliceState& State() const { return m_state; }
    QCheckBox* Enable() const { return m_enable; }
    QComboBox* Modes() const { return m_modes; }

    void accept() override;

private:
    // Most choices read from the language file: the count there is outside input.
    static constexpr int kMostLanguageChoices = 64;

    ModelCode m_modelCode;
    MultiSpliceState m_state;
    DeviceLinkRef m_link;
    LanguageText m_texts;
    QCheckBox* m_enable = nullptr;
    QComboBox* m_modes = nullptr;
};
