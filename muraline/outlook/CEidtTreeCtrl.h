#pragma once

#include <QTreeWidget>

#include <functional>

// A tree whose item labels are edited in place after a double-click on the selected item. While
// the label editor is open, Enter, Escape, Delete and every key with Control held go to the editor
// first, before shortcuts of the window and before the dialog's own keys: Escape cancels the edit
// without closing the window, Enter ends it without pressing a default button.
class CEidtTreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    // Decides the label at the end of an edit: false keeps the old label; the rule may change
    // the text that is stored.
    using LabelEditRule = std::function<bool(QTreeWidgetItem& item, QString& text)>;

    explicit CEidtTreeCtrl(QWidget* parent = nullptr);

    // Without a rule every edit is kept as typed.
    void SetLabelEditRule(LabelEditRule rule) { m_rule = std::move(rule); }

    // Opens the label editor on the selected item; false when there is none.
    bool EditSelectedLabel();
    // The item whose label is being edited, or null.
    QTreeWidgetItem* EditedItem() const;

signals:
    // The tree lost the keyboard focus.
    void FocusLost();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CommitLabel(const QModelIndex& index, const QString& typed);

    LabelEditRule m_rule;
    QTreeWidgetItem* m_editedItem = nullptr;
};
