#pragma once

#include "screens/rules/SpliceSettings.h"
#include "shell/dialogs/IdDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

// One page of the splice settings dialog, for one screen group (from 1 to 4; resources 196 to
// 199): the monitor resolution on a slider with its name, the monitors as rows by columns, the
// two monitor intervals and the refresh rate. The page checks nothing; the dialog reads Block().
class CBCGPSetSpliceDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_SLIDER = 1081;
    static constexpr int IDC_REFRESH = 1071;
    static constexpr int IDC_INTERVAL1 = 1070;
    static constexpr int IDC_INTERVAL2 = 1080;

    // language: 0 English, 1 simplified Chinese, 2 traditional Chinese (texts compiled in).
    CBCGPSetSpliceDlg(int group, int language, const SpliceBlock& block, QWidget* parent = nullptr);

    // The block as edited.
    SpliceBlock Block() const;

    QSlider* Slider() const { return m_slider; }
    QLabel* ResolutionName() const { return m_name; }
    QLineEdit* RowsEdit() const { return m_edits[0]; }
    QLineEdit* ColumnsEdit() const { return m_edits[1]; }
    QComboBox* RefreshList() const { return m_refresh; }

private:
    void ShowName();

    QSlider* m_slider = nullptr;
    QLabel* m_name = nullptr;
    QComboBox* m_refresh = nullptr;
    // Rows, columns, interval 1, interval 2.
    std::array<QLineEdit*, 4> m_edits = {};
    std::array<QSpinBox*, 4> m_spins = {};
};
