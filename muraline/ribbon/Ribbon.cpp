/*
 * Keeps a tab bar and a stack of panels in step and passes the commands of the panels and of the
 * tab-row buttons on through one signal. Page n of the stack is category n and tab n - 1 belongs
 * to it, so page 0, which has no tab, is what shows while no tab is visible. Tab changes, new
 * categories and ShowCategory all end in ShowActiveCategory, which picks the page from the tab
 * bar. Searches and state updates walk the categories first and the tab-row buttons after them.
 */
#include "ribbon/Ribbon.h"

#include "ribbon/RibbonCategory.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabBar(this)), m_tabRow(new QHBoxLayout),
      m_stack(new QStackedWidget(this))
{
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setUsesScrollButtons(true);
    connect(m_tabs, &QTabBar::currentChanged, this, &Ribbon::ShowActiveCategory);

    // The panels never make the window wider: what does not fit collapses.
    m_stack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_tabRow->setContentsMargins(4, 2, 4, 0);
    m_tabRow->setSpacing(2);
    m_tabRow->addWidget(m_tabs, 0, Qt::AlignBottom);
    m_tabRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(m_tabRow);
    layout->addWidget(m_stack);

    auto* own = new RibbonCategory(QString(), m_stack);
    m_stack->addWidget(own);
    m_categories.push_back(own);
}

RibbonCategory* Ribbon::AddCategory(const QString& name)
{
    auto* category = new RibbonCategory(name, m_stack);
    // The page must be in the stack before its tab exists: QTabBar makes the first tab current at
    // once, and that signal already selects page 1.
    m_stack->addWidget(category);
    m_categories.push_back(category);
    const int tab = m_tabs->addTab(name);
    // The captured tab index stays right because tabs are only appended here, never removed or
    // moved; a hidden tab keeps its index.
    connect(category, &RibbonCategory::NameChanged, this,
            [this, tab](const QString& text) { m_tabs->setTabText(tab, text); });
    connect(category, &RibbonCategory::CommandTriggered, this, &Ribbon::CommandTriggered);
    ShowActiveCategory();
    return category;
}

RibbonCategory* Ribbon::Category(int index) const
{
    if (index < 0 || index >= CategoryCount()) {
        return nullptr;
    }
    return m_categories[std::size_t(index)];
}

void Ribbon::ShowCategory(int index, bool show)
{
    // Index 0 has no tab: index - 1 would ask the bar for tab -1.
    if (index <= 0 || index >= CategoryCount()) {
        return;
    }
    // QTabBar forgets a pending re-layout of its tabs on a call that changes nothing, and does
    // not ask its row for a new width when a tab comes or goes: a tab shown after the bar was laid
    // out would stay without a place of its own, or beyond the row's end.
    if (m_tabs->isTabVisible(index - 1) != show) {
        m_tabs->setTabVisible(index - 1, show);
        m_tabs->updateGeometry();
    }
    // Applies when page 0 was showing because no tab was visible: showing category 3 then makes
    // tab 2 current.
    if (show && !IsCategoryVisible(ActiveCategory())) {
        m_tabs->setCurrentIndex(index - 1);
    }
    ShowActiveCategory();
}

bool Ribbon::IsCategoryVisible(int index) const
{
    return index > 0 && index < CategoryCount() && m_tabs->isTabVisible(index - 1);
}

void Ribbon::SetActiveCategory(int index)
{
    if (IsCategoryVisible(index)) {
        m_tabs->setCurrentIndex(index - 1);
    }
}

int Ribbon::ActiveCategory() const
{
    return m_stack->currentIndex();
}

void Ribbon::ShowActiveCategory()
{
    int tab = m_tabs->currentIndex();
    if (tab < 0 || !m_tabs->isTabVisible(tab)) {
        tab = -1;
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (m_tabs->isTabVisible(i)) {
                tab = i;
                break;
            }
        }
        if (tab >= 0) {
            // Emits currentChanged, which runs this method again; the inner call finds a visible
            // tab, and the outer one then sets the same page once more.
            m_tabs->setCurrentIndex(tab);
        }
    }
    // Tab 2 gives page 3; with no visible tab, -1 gives page 0.
    m_stack->setCurrentIndex(tab + 1);
}

RibbonButton* Ribbon::AddTabRowButton(int command, const QString& text, const QIcon& icon)
{
    auto* button = new RibbonButton(command, RibbonButton::Size::Small, this);
    button->setText(text);
    button->setIcon(icon);
    connect(button, &RibbonButton::CommandTriggered, this, &Ribbon::CommandTriggered);
    m_tabRow->addWidget(button, 0, Qt::AlignVCenter);
    m_tabRowButtons.push_back(button);
    return button;
}

QWidget* Ribbon::FindByCommand(int command, bool visibleOnly) const
{
    for (int i = 0; i < CategoryCount(); ++i) {
        // Index 0 never counts as visible, so its elements are found only with visibleOnly false.
        if (visibleOnly && !IsCategoryVisible(i)) {
            continue;
        }
        if (QWidget* element = m_categories[std::size_t(i)]->FindByCommand(command, visibleOnly)) {
            return element;
        }
    }
    for (RibbonButton* button : m_tabRowButtons) {
        // isVisibleTo leaves out whether the ribbon itself is on screen, so the search also works
        // before the window is shown.
        if (button->Command() == command && (!visibleOnly || button->isVisibleTo(this))) {
            return button;
        }
    }
    return nullptr;
}

std::vector<QWidget*> Ribbon::FindAllByCommand(int command) const
{
    std::vector<QWidget*> found;
    for (const RibbonCategory* category : m_categories) {
        const std::vector<QWidget*> elements = category->FindAllByCommand(command);
        found.insert(found.end(), elements.begin(), elements.end());
    }
    for (RibbonButton* button : m_tabRowButtons) {
        if (button->Command() == command) {
            found.push_back(button);
        }
    }
    return found;
}

void Ribbon::ApplyCommandStates(const RibbonStateQuery& query)
{
    bool textChanged = false;
    for (RibbonCategory* category : m_categories) {
        // ApplyStates stands left of the || so that it still runs for the remaining categories
        // once a text has changed.
        textChanged = category->ApplyStates(query) || textChanged;
    }
    for (RibbonButton* button : m_tabRowButtons) {
        textChanged = ApplyRibbonState(*button, button->Command(), query) || textChanged;
    }
    if (textChanged) {
        RecalcLayout();
    }
}

void Ribbon::RecalcLayout()
{
    if (RibbonCategory* active = Category(ActiveCategory())) {
        active->RecalcLayout();
    }
    updateGeometry();
}
