#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/rules/ScreenParamForm.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class ScreenGrid;

// The screen parameter dialog of the thirteen newer processor models (resource 364): the output
// resolution, the refresh rate, the rows and columns of the wall (3100 and 3150 only) and, in
// the grid, the width of each column and the height of each row within the model's budget.
// Sends nothing; on OK Values() holds the result in the opener's fields.
class CScreenParamConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 364;
    static constexpr int IDC_RESOLUTION = 1071;
    static constexpr int IDC_CUSTOM_LABEL = 1209;
    static constexpr int IDC_REFRESH = 1073;
    static constexpr int IDC_REFRESH_LABEL = 1158;
    static constexpr int IDC_ROWS = 1068;
    static constexpr int IDC_ROWS_SPIN = 1124;
    static constexpr int IDC_COLUMNS = 1069;
    static constexpr int IDC_COLUMNS_SPIN = 1125;
    static constexpr int IDC_GRID = 1210;

    // linkOpen tells at OK whether the device link is open; without it the link counts as open.
    CScreenParamConfigDlg(int language, const ScreenDialogValues& values,
                          std::function<bool()> linkOpen = {}, QWidget* parent = nullptr);
    ~CScreenParamConfigDlg() override;

    const ScreenDialogValues& Values() const { return m_values; }
    ScreenGrid* Grid() const { return m_grid; }

    // Stays open while the wall is over the model's budget, and, with the link closed, unless
    // the operator chooses to keep the parameters in the console without sending them.
    void accept() override;

private:
    void Build();
    QStringList LanguageList(int list) const;
    void OnResolution(int index);
    void OnCountTyped(bool rows);
    void OnColumnWidth(int column, const QString& text);
    void OnRowHeight(int row, const QString& text);
    void ShowCounts();
    void FillGrid();
    void ShowMessage(const ScreenMessage& message) const;

    int m_language;
    ScreenDialogValues m_values;
    std::function<bool()> m_linkOpen;
    LanguageText m_texts;
    QString m_cellFormat;
    std::unique_ptr<ScreenParamForm> m_form;
    QComboBox* m_resolutions = nullptr;
    QLabel* m_customLabel = nullptr;
    QComboBox* m_refresh = nullptr;
    QLabel* m_refreshLabel = nullptr;
    QLineEdit* m_rows = nullptr;
    QLineEdit* m_columns = nullptr;
    QSpinBox* m_rowsSpin = nullptr;
    QSpinBox* m_columnsSpin = nullptr;
    ScreenGrid* m_grid = nullptr;
};
