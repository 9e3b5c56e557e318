#pragma once

#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonElementState.h"

#include <QWidget>

#include <vector>

class QHBoxLayout;
class QStackedWidget;
class QTabBar;
class RibbonCategory;

// A ribbon: a row of category tabs, with elements of its own at the row's right end, over the
// panels of the active category. Categories are addressed by index in the order they were
// added, from 1; index 0 is the ribbon's own category, which has no tab and never shows. Every
// element sends its command through CommandTriggered.
class Ribbon : public QWidget
{
    Q_OBJECT

public:
    explicit Ribbon(QWidget* parent = nullptr);

    // Appends a category under the next index; it starts visible.
    RibbonCategory* AddCategory(const QString& name);
    // The number of categories, the ribbon's own included.
    int CategoryCount() const { return int(m_categories.size()); }
    // The category at index, or null.
    RibbonCategory* Category(int index) const;

    // Shows or hides the tab of a category; indices out of range and 0 are ignored. Hiding the
    // active category makes the next visible one active.
    void ShowCategory(int index, bool show);
    bool IsCategoryVisible(int index) const;
    // Makes a visible category the active one; anything else is ignored.
    void SetActiveCategory(int index);
    // The active category; 0 while no category is visible.
    int ActiveCategory() const;

    // A small button on the tab row, right of the tabs, in the order added.
    RibbonButton* AddTabRowButton(int command, const QString& text, const QIcon& icon);
    // The buttons of the tab row, in the order added.
    const std::vector<RibbonButton*>& TabRowButtons() const { return m_tabRowButtons; }

    // The first element with that command: in the categories in index order, then on the tab
    // row. visibleOnly skips hidden categories, panels and elements. Null when there is none.
    QWidget* FindByCommand(int command, bool visibleOnly = true) const;
    // Every element with that command, in hidden categories and panels too, in the same order:
    // what must agree in every category, whichever one a device kind shows.
    std::vector<QWidget*> FindAllByCommand(int command) const;

    // Gives every element, in hidden categories and panels too, the state query reports for its
    // command: enabled, checked and caption; elements it reports nothing for are enabled and keep
    // their check and caption. The
    // ribbon has no idle update: its owner calls this whenever states may have changed.
    void ApplyCommandStates(const RibbonStateQuery& query);

    // Lays the active category out again after texts changed.
    void RecalcLayout();

signals:
    void CommandTriggered(int command);

private:
    void ShowActiveCategory();

    QTabBar* m_tabs;
    QHBoxLayout* m_tabRow;
    QStackedWidget* m_stack;
    std::vector<RibbonCategory*> m_categories;
    std::vector<RibbonButton*> m_tabRowButtons;
};
