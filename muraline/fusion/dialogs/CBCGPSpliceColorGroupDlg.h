#pragma once

#include "settings/ColourDialogs.h"
#include "settings/ScreenColourGroups.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <vector>

class CGridCtrlColorGroupDlg;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

// The screen-group colour of the splicer models (resource 390): one tab per screen group, each a
// grid of its screens with their R, G and B, and three edits below that set R, G and B of the
// selected screen, of the current group (Sync Current Group Brightness) or of every screen (Sync
// All Screen Brightness); with Sync RGB, R sets all three. Every accepted change is written into
// the layout at once and sent as one frame. A value outside 0 to the model's maximum shows the
// previous value again; while the link cannot send nothing changes and the dialog says why; a
// screen whose number reads as a group code is not set on its own, and the dialog says so. OK and
// Cancel only end the dialog: the layout keeps what was changed.
class CBCGPSpliceColorGroupDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 390;
    static constexpr int IDC_TABS = 1012;
    static constexpr int IDC_SYNC_ALL = 1059;
    static constexpr int IDC_SYNC_GROUP = 1074;
    static constexpr int IDC_SYNC_RGB = 1091;
    static constexpr std::array<int, 3> IDC_VALUES = {1070, 1083, 1080};
    static constexpr std::array<int, 3> IDC_SPINS = {1126, 1127, 1158};

    // The input's layout and groups must outlive the dialog; the opener has checked that the
    // groups fit the layout.
    CBCGPSpliceColorGroupDlg(const ColourGroupDialogInput& input, QWidget* parent);
    ~CBCGPSpliceColorGroupDlg() override;

    static void Run(const ColourGroupDialogInput& input, QWidget* parent);

    CGridCtrlColorGroupDlg* Page(int group) const;

private:
    void OnValueChanged(int channel);
    void OnPageClicked();
    void OnTabChanged(int index);
    void OnSyncClicked();
    void ShowEnabling();
    // Whether the current selection can be set under the syncs in force.
    bool Addressable() const;
    ScreenColourGroups::Edit EditOf(int channel, int value) const;
    // R, G and B of a screen of the current group.
    std::array<int, 3> ScreenValues(int screen) const;
    // Puts the values into the edits: through the edits' rules, or only shown and taken as the
    // current values.
    void ShowValues(const std::array<int, 3>& values, bool runRules);
    void RefreshPages();

    ColourGroupDialogInput m_input;
    LanguageText m_texts;
    ScreenColourGroups m_colours;
    int m_currentGroup = 0;
    std::array<int, 3> m_values = {};
    bool m_showing = false;
    QTabWidget* m_tabs = nullptr;
    std::vector<CGridCtrlColorGroupDlg*> m_pages;
    QCheckBox* m_syncAll = nullptr;
    QCheckBox* m_syncGroup = nullptr;
    QCheckBox* m_syncRgb = nullptr;
    std::array<QLineEdit*, 3> m_edits = {};
    std::array<QSpinBox*, 3> m_spins = {};
    QLabel* m_note = nullptr;
};
