#pragma once

#include "commands/CommandState.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class LanguageText;

// What the two edge-blending panes share: controls placed at fixed pane pixels, each named by its
// control id, whose changes leave as commands (an edit's text change, a list's selection, a
// button's click) for the fusion controller, which reads and writes their values. The pane holds
// no state of its own.
class EdgeBlendingPane : public QWidget
{
    Q_OBJECT

public:
    // The captions and check marks the registry gives the pane's buttons and check boxes, and
    // whether each control is enabled (an up-down follows its edit).
    void ApplyStates(const std::function<std::optional<CommandState>(int control)>& state);
    // The labels' texts from the crop and grid caption table.
    virtual void Relabel(const LanguageText& texts);

signals:
    void Command(int control);

protected:
    explicit EdgeBlendingPane(QWidget* parent = nullptr);

    // A label; caption is its slot in the crop and grid table, or 0 for a fixed text.
    void AddLabel(int id, QRect rect, const QString& text, int caption = 0);
    void AddList(int id, QRect rect, const QStringList& items, int selected);
    // An edit with its up-down buddy, whose steps write the edit's text as typing would.
    void AddEdit(int id, QRect rect, int upDown, QRect upDownRect, int lowest, int highest,
                 const QString& text);
    void AddButton(int id, QRect rect, const QString& text);
    void AddCheck(int id, QRect rect, const QString& text);

private:
    struct Label
    {
        QWidget* widget;
        int caption;
    };
    std::vector<Label> m_labels;
    // Each edit's up-down.
    std::map<QWidget*, QWidget*> m_upDowns;
};
