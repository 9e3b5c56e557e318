#pragma once

#include "maintenance/MonitorCard.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QTableWidget;
class QTreeWidget;

// The monitor card's dialog (resource 350): the card (tree 1122; add, del, reboot, upgrade), its
// layout (the six buttons of types 1, 2, 3, 4, 9 and 16) shown as a grid (1210) of the cells'
// stream addresses, deleting a cell's stream from the grid's context menu, and "Advance", which
// starts the discovery tool. The camera side (1071, 1067, 1079, tree 1267) stays disabled: the
// camera discovery is not part of this build.
class CRSLKPropertyDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 350;
    static constexpr int IDC_BIND_ADDRESS = 1071;
    static constexpr int IDC_SEARCH = 1067;
    static constexpr int IDC_CLEAR = 1079;
    static constexpr int IDC_CAMERA_TREE = 1267;
    static constexpr int IDC_CARD_TREE = 1122;
    static constexpr int IDC_ADD = 1148;
    static constexpr int IDC_DELETE = 1149;
    static constexpr int IDC_REBOOT = 1150;
    static constexpr int IDC_UPGRADE = 1066;
    static constexpr int IDC_GRID = 1210;
    static constexpr int IDC_ADVANCE = 1080;
    static constexpr int ID_DELETE_STREAM = 32995;

    // What the dialog asks of the program: the address of a card to add (none on Cancel), the
    // firmware file to upload (empty on Cancel) and the start of the discovery tool.
    struct Seams
    {
        std::function<std::optional<QString>(int language)> addCard;
        std::function<QString()> chooseFirmware;
        std::function<void()> startNetscout;
    };

    // card must outlive the dialog. A non-empty address is loaded at once.
    CRSLKPropertyDlg(int language, const QString& address, Rslk& card, Seams seams,
                     QWidget* parent = nullptr);

    // The card address the opener keeps: set by the opener, by adding or loading a card, empty
    // after "del".
    const QString& CardAddress() const { return m_cardAddress; }
    const MonitorCard& Card() const { return m_card; }

    // Lays the grid out for the layout type: none of it for a type outside the table.
    void RebuildLayoutGrid();
    // The cell (from 1) under a point of the grid's viewport; none outside every cell.
    std::optional<int> CellUnderPoint(QPoint viewportPoint) const;
    // Command 32995 for the cell under the point the context menu was opened on.
    void DeleteStreamAt(QPoint viewportPoint);

    // Runs the dialog modally over parent and gives the card address it ends with.
    static QString Run(int language, const QString& address, Rslk& card, Seams seams,
                       QWidget* parent);

protected:
    // The cells of a grid that shows a layout follow its size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeCameraSide();
    QWidget* MakeCardSide();
    QWidget* MakeLayoutSide();
    void LoadCard(const QString& address);
    void OnAdd();
    void OnDelete();
    void OnLayoutButton(int layoutType);
    void OnGridMenu(QPoint viewportPoint);

    LanguageText m_texts;
    Seams m_seams;
    MonitorCard m_card;
    QString m_cardAddress;
    QTreeWidget* m_cardTree = nullptr;
    QTableWidget* m_grid = nullptr;
};
