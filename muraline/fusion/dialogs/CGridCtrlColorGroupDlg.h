#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

class QTableWidget;
class ScreenColourGroups;

// The page of one screen group inside the screen-group colour dialog (resources 391 to 398 for
// groups 1 to 8): the group's screens as a grid of read-only cells, each showing its number from 1
// and its R, G and B through the language file's "Format". A click on a cell selects that screen,
// a click beside the cells clears the selection; either way Clicked() tells the dialog. Enter
// inside the page does nothing.
class CGridCtrlColorGroupDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD_FIRST = 391; // group 1; group n is IDD_FIRST + n - 1
    static constexpr int IDC_GRID = 1210;

    // group from 0.
    CGridCtrlColorGroupDlg(int group, int language, QWidget* parent = nullptr);

    // Shows the group's screens as the colours hold them now.
    void Refresh(const ScreenColourGroups& colours);

    int Group() const { return m_group; }
    // The screen last clicked, in the group's numbering (0 before any click), and whether a cell
    // is selected.
    int SelectedScreen() const { return m_selectedScreen; }
    bool HasSelection() const { return m_hasSelection; }
    QTableWidget* Grid() const { return m_grid; }

    void accept() override {}

signals:
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_group;
    LanguageText m_texts;
    QString m_cellFormat;
    int m_columns = 0;
    int m_selectedScreen = 0;
    bool m_hasSelection = false;
    QTableWidget* m_grid = nullptr;
};
