/*
 * Lays its panels out from left to right ahead of a stretch and passes their commands on as its
 * own. Resizing, showing and ShowPanel lead to RecalcLayout, which compares the widths the panels
 * report with the room there is and tells each panel whether to collapse. Lookups and state
 * updates go through the panels in index order.
 */
#include "ribbon/RibbonCategory.h"

#include "ribbon/RibbonPanel.h"

#include <QHBoxLayout>

RibbonCategory::RibbonCategory(const QString& name, QWidget* parent)
    : QWidget(parent), m_name(name), m_layout(new QHBoxLayout(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

void RibbonCategory::SetName(const QString& name)
{
    m_name = name;
    emit NameChanged(name);
}

RibbonPanel* RibbonCategory::AddPanel(const QString& name, const QIcon& icon)
{
    auto* panel = new RibbonPanel(name, icon, this);
    // The index is the panel count before push_back, so the panel lands after the earlier ones and
    // before the stretch, which stays last.
    m_layout->insertWidget(int(m_panels.size()), panel);
    m_panels.push_back(panel);
    connect(panel, &RibbonPanel::CommandTriggered, this, &RibbonCategory::CommandTriggered);
    return panel;
}

RibbonPanel* RibbonCategory::Panel(int index) const
{
    if (index < 0 || index >= PanelCount()) {
        return nullptr;
    }
    return m_panels[std::size_t(index)];
}

void RibbonCategory::ShowPanel(int index, bool show)
{
    if (RibbonPanel* panel = Panel(index)) {
        panel->setVisible(show);
        RecalcLayout();
    }
}

QWidget* RibbonCategory::FindByCommand(int command, bool visibleOnly) const
{
    for (RibbonPanel* panel : m_panels) {
        if (visibleOnly && !panel->isVisibleTo(this)) {
            continue;
        }
        if (QWidget* element = panel->FindByCommand(command, visibleOnly)) {
            return element;
        }
    }
    return nullptr;
}

std::vector<QWidget*> RibbonCategory::FindAllByCommand(int command) const
{
    std::vector<QWidget*> found;
    for (const RibbonPanel* panel : m_panels) {
        const std::vector<QWidget*> elements = panel->FindAllByCommand(command);
        found.insert(found.end(), elements.begin(), elements.end());
    }
    return found;
}

bool RibbonCategory::ApplyStates(const RibbonStateQuery& query)
{
    bool textChanged = false;
    for (RibbonPanel* panel : m_panels) {
        // The call stands left of || so that a text change in one panel does not keep the later
        // ones from getting their states.
        textChanged = panel->ApplyStates(query) || textChanged;
    }
    return textChanged;
}

void RibbonCategory::RecalcLayout()
{
    const QMargins margins = m_layout->contentsMargins();
    const int available = width() - margins.left() - margins.right();
    int needed = 0;
    for (RibbonPanel* panel : m_panels) {
        if (panel->isVisibleTo(this)) {
            needed += panel->ExpandedWidth();
        }
    }
    // Shrink from the right until the rest fits, as the operator reads the ribbon from the left.
    std::vector<bool> collapse(m_panels.size(), false);
    // With 500 available and panels of 250, 200 and 150 that each collapse to 50, needed starts at
    // 600; collapsing the last brings it to 500, which fits, and the loop ends.
    for (std::size_t i = m_panels.size(); i-- > 0 && needed > available;) {
        if (m_panels[i]->isVisibleTo(this)) {
            collapse[i] = true;
            needed -= m_panels[i]->ExpandedWidth() - m_panels[i]->CollapsedWidth();
        }
    }
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->SetCollapsed(collapse[i]);
    }
}

void RibbonCategory::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void RibbonCategory::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // AddPanel and ApplyStates do not choose again themselves, so what changed while the category
    // was hidden is taken in here.
    RecalcLayout();
}
