#pragma once

#include "link/session/DeviceLinkRef.h"
#include "screens/rules/GridScreenForm.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class ScreenGrid;

// The screen layout grid dialog of the video walls and the separation models without screen
// groups (resource 339): the output resolution, rows x columns, one width per column and one
// height per row, and the seam gaps and per-screen brightness, which it sends to the device at
// once while they are edited. Values() holds the result after OK and after Cancel; the opener
// takes the grid only after OK.
class CGridCtrlScreenDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 339;
    static constexpr int IDC_RESOLUTION = 1071;
    static constexpr int IDC_CUSTOM_LABEL = 1209;
    static constexpr int IDC_ROWS = 1068;
    static constexpr int IDC_ROWS_SPIN = 1124;
    static constexpr int IDC_COLUMNS = 1069;
    static constexpr int IDC_COLUMNS_SPIN = 1125;
    static constexpr int IDC_GAP_H = 1072;
    static constexpr int IDC_GAP_H_SPIN = 1160;
    static constexpr int IDC_GAP_V = 1153;
    static constexpr int IDC_GAP_V_SPIN = 1128;
    static constexpr int IDC_GAP_H_LABEL = 1161;
    static constexpr int IDC_GAP_V_LABEL = 1162;
    static constexpr int IDC_GRID = 1210;
    static constexpr int IDC_SYNC_BRIGHTNESS = 1059;
    static constexpr int IDC_SYNC_RGB = 1074;
    static constexpr int IDC_RED = 1070;
    static constexpr int IDC_RED_SPIN = 1126;
    static constexpr int IDC_GREEN = 1083;
    static constexpr int IDC_GREEN_SPIN = 1127;
    static constexpr int IDC_BLUE = 1080;
    static constexpr int IDC_BLUE_SPIN = 1158;
    static constexpr int IDC_HINT = 1157;

    // The frames go out on link, quietly: a link that is closed or held drops them.
    CGridCtrlScreenDlg(int language, const GridScreenValues& values, const DeviceLinkRef& link,
                       QWidget* parent = nullptr);
    ~CGridCtrlScreenDlg() override;

    const GridScreenValues& Values() const { return m_form->Values(); }
    ScreenGrid* Grid() const { return m_grid; }

private:
    struct NumberEdit
    {
        QLineEdit* edit = nullptr;
        QSpinBox* spin = nullptr;
    };

    void Build();
    void OnResolution(int index);
    void OnCountTyped(bool rows);
    void OnGapTyped(bool horizontal);
    void OnLevelTyped(ColourChannel channel);
    void OnColumnWidth(int column, const QString& text);
    void OnRowHeight(int row, const QString& text);
    void OnGridClicked(int gridRow, int gridColumn);
    void Send(const QString& frame) const;
    void ShowCounts();
    void ShowGaps();
    void ShowLevels();
    void ApplyEnabling();
    void FillGrid();
    void RefreshCell(int screen);

    int m_language;
    DeviceLinkRef m_link;
    LanguageText m_texts;
    QString m_cellFormat;
    std::unique_ptr<GridScreenForm> m_form;
    QComboBox* m_resolutions = nullptr;
    QLabel* m_customLabel = nullptr;
    NumberEdit m_rows;
    NumberEdit m_columns;
    NumberEdit m_gapH;
    NumberEdit m_gapV;
    std::array<NumberEdit, 3> m_levels;
    QCheckBox* m_syncBrightness = nullptr;
    QCheckBox* m_syncRgb = nullptr;
    ScreenGrid* m_grid = nullptr;
};
