#pragma once

#include "ribbon/RibbonElementState.h"

#include <QIcon>
#include <QWidget>

#include <vector>

class QHBoxLayout;
class RibbonPanel;

// One category of a ribbon: the panels shown under its tab, addressed by their index in the
// category. Panels that do not fit its width shrink to their collapsed form, the last ones first.
class RibbonCategory : public QWidget
{
    Q_OBJECT

public:
    explicit RibbonCategory(const QString& name, QWidget* parent = nullptr);

    QString Name() const { return m_name; }
    void SetName(const QString& name);

    RibbonPanel* AddPanel(const QString& name, const QIcon& icon = QIcon());
    int PanelCount() const { return int(m_panels.size()); }
    // The panel at index, or null.
    RibbonPanel* Panel(int index) const;
    void ShowPanel(int index, bool show);

    // The first element with that command in the panels, or null. visibleOnly skips hidden
    // panels and elements.
    QWidget* FindByCommand(int command, bool visibleOnly) const;
    // Every element with that command in the panels, hidden ones too.
    std::vector<QWidget*> FindAllByCommand(int command) const;
    // Gives every element of every panel the state query reports for its command; true when a
    // text changed.
    bool ApplyStates(const RibbonStateQuery& query);

    // Chooses again which panels are collapsed for the current width.
    void RecalcLayout();

signals:
    void CommandTriggered(int command);
    void NameChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_name;
    QHBoxLayout* m_layout;
    std::vector<RibbonPanel*> m_panels;
};
