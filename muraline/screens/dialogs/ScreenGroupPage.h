#pragma once

#include "device/ModelCode.h"
#include "screens/rules/GroupPage.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTableWidget;

// The page of one screen group in the screen-group dialog: its grid (rows and columns), the
// size and output port of each screen, and for models 106 to 109 its LCD mode and refresh. The
// page checks nothing; the dialog reads Page() at OK.
class ScreenGroupPage : public QWidget
{
    Q_OBJECT

public:
    // Columns of the grid: one row a screen.
    static constexpr int kWidthColumn = 0;
    static constexpr int kHeightColumn = 1;
    static constexpr int kPortColumn = 2;

    // ports: the present ports, in port order, offered for every screen.
    ScreenGroupPage(ModelCode modelCode, const GroupPage& page, const std::vector<int>& ports,
                    QWidget* parent = nullptr);

    // The page as edited.
    GroupPage Page() const;
    // New ports for the screens (Auto Map); the grid shows them.
    void SetPorts(const std::array<int, GroupPage::kCells>& ports);

    QTableWidget* Grid() const { return m_grid; }
    QSpinBox* Rows() const { return m_rows; }
    QSpinBox* Columns() const { return m_columns; }

private:
    void Refresh();

    GroupPage m_page;
    std::vector<int> m_ports;
    QSpinBox* m_rows = nullptr;
    QSpinBox* m_columns = nullptr;
    QCheckBox* m_lcdMode = nullptr;
    QComboBox* m_refresh = nullptr;
    QTableWidget* m_grid = nullptr;
};
