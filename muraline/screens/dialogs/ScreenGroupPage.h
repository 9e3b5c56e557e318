#pragma once

#include "device/ModelCode.h"
#include "screens/rules/GroupPage.h"
#include "screens/rules/ScreenSizeForm.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class GroupPageForm;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSpinBox;
class ScreenGrid;

// The page of one screen group inside the screen-group dialog (resources 382 to 389 for groups
// 1 to 8): the group's output resolution with its timing, for models 106 to 109 its refresh and
// LCD mode, its rows and columns of screens, each screen's visible size and the output port
// that drives it. The page checks nothing against the device and sends nothing; the dialog
// reads Page() at its OK. Enter inside the page does nothing.
class ScreenGroupPage : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD_FIRST = 382; // group 1; group n is IDD_FIRST + n - 1
    static constexpr int IDC_RESOLUTION = 1071;
    static constexpr int IDC_CUSTOM_LABEL = 1209;
    static constexpr int IDC_REFRESH = 1072;
    static constexpr int IDC_LCD_MODE = 1059;
    static constexpr int IDC_ROWS = 1068;
    static constexpr int IDC_ROWS_SPIN = 1124;
    static constexpr int IDC_COLUMNS = 1069;
    static constexpr int IDC_COLUMNS_SPIN = 1125;
    static constexpr int IDC_GRID = 1210;
    static constexpr int IDC_PORT_LABEL = 1163;
    static constexpr int IDC_PORT = 1073;
    static constexpr int IDC_HINT = 1157;

    struct Setup
    {
        int group = 0; // from 0
        int language = 0;
        ModelCode modelCode = kNoModelCode;
        int cellLimit = 1; // most screens of the wall
        GroupPage page;
        std::vector<int> ports; // the ports that may be chosen, in port order
    };

    explicit ScreenGroupPage(const Setup& setup, QWidget* parent = nullptr);
    ~ScreenGroupPage() override;

    // The page as edited.
    GroupPage Page() const;
    // New ports for the screens (Auto Map); the cells show them after RefreshCellTexts().
    void SetPorts(const std::array<int, GroupPage::kCells>& ports);
    // Every screen's cell from its width, height and port.
    void RefreshCellTexts();

    ScreenGrid* Grid() const { return m_grid; }

    // The Enter key (the page's OK) does nothing: the page stays open in its tab.
    void accept() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    void OnResolution(int index);
    void OnRefresh(int index);
    void OnCountTyped(QLineEdit* edit, QSpinBox* spin, bool rows);
    // A header size the operator typed is in; the form's message, if any, is shown.
    void ShowSizeEdited(const std::optional<ScreenMessage>& message);
    void OnGridClicked(int gridRow, int gridColumn);
    void OnPort(int entry);
    void ShowCounts();
    void ShowResolution();

    Setup m_setup;
    LanguageText m_texts;
    QString m_cellFormat;
    QStringList m_portNames;
    std::unique_ptr<GroupPageForm> m_form;
    QComboBox* m_resolutions = nullptr;
    QLabel* m_customLabel = nullptr;
    QComboBox* m_refresh = nullptr;
    QCheckBox* m_lcdMode = nullptr;
    QLineEdit* m_rows = nullptr;
    QSpinBox* m_rowsSpin = nullptr;
    QLineEdit* m_columns = nullptr;
    QSpinBox* m_columnsSpin = nullptr;
    QComboBox* m_port = nullptr;
    ScreenGrid* m_grid = nullptr;
};
