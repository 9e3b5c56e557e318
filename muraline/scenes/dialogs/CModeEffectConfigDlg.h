#pragma once

#include "shell/dialogs/IdDialog.h"

class LanguageText;
class QButtonGroup;

// The effect (cut or fade) and the switching time (0.2 s to 3.0 s) of the change from one user
// mode to the next, as two groups of radio buttons. Modal; the opener reads the two indexes
// after OK.
class CModeEffectConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 363;
    static constexpr int IDC_EFFECT_BOX = 1281;
    static constexpr int IDC_TIME_BOX = 1282;
    static constexpr int IDC_CUT = 1058;
    static constexpr int IDC_FADE = 1152;
    // The eight switching times are 1273 to 1280.
    static constexpr int IDC_FIRST_TIME = 1273;

    // texts: the view's language object, whose ribbon captions name the two effects. effect and
    // switchTime: the radio indexes to check; an index without a button checks none.
    CModeEffectConfigDlg(const LanguageText& texts, int language, int effect, int switchTime,
                         QWidget* parent = nullptr);

    // The checked effect (0 cut, 1 fade) and switching time (0 to 7); -1 when none is.
    int Effect() const;
    int SwitchTime() const;

private:
    QButtonGroup* m_effects = nullptr;
    QButtonGroup* m_times = nullptr;
};
