/*
 * Edits tree labels in place through a delegate of its own. A double-click opens the editor on the
 * current item; when the edit is committed, the delegate passes the typed text to CommitLabel,
 * where the label rule may refuse or change it before it is stored. While the editor is open the
 * delegate also filters its key events, so that the surrounding window does not act on keys meant
 * for the edit.
 */
#include "outlook/CEidtTreeCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Picks the keys that get special handling: Ctrl+Z counts, a plain letter does not and takes the
// delegate's normal path.
bool GoesToEditor(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return true;
    default:
        return key.modifiers().testFlag(Qt::ControlModifier);
    }
}

// The label editor: hands the typed text to the tree and keeps the editor's keys from the
// window around it.
class LabelEditDelegate : public QStyledItemDelegate
{
public:
    using Commit = std::function<void(const QModelIndex&, const QString&)>;

    LabelEditDelegate(Commit commit, QObject* parent)
        : QStyledItemDelegate(parent), m_commit(std::move(commit))
    {}

    // Leaves the model untouched and passes the text to the callback, so that the rule decides
    // before anything is stored.
    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            m_commit(index, line->text());
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        // Both event types carry a QKeyEvent, which the cast below relies on; the type is
        // therefore tested before the cast.
        const bool keyEvent =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (editor == nullptr || !keyEvent || !GoesToEditor(*static_cast<QKeyEvent*>(event))) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override keeps the window's shortcuts from taking the key.
            event->accept();
            return true;
        }
        // Escape and Enter first end the edit; then the editor itself sees the key, and the
        // key stops here instead of travelling on to the window.
        const bool handled = QStyledItemDelegate::eventFilter(object, event);
        if (!handled) {
            // Called directly, the event cannot climb to the parent widgets if the editor ignores
            // it. The cast is needed because event() is public in QObject but protected in
            // QWidget.
            static_cast<QObject*>(editor)->event(event);
        }
        event->accept();
        return true;
    }

private:
    Commit m_commit;
};

} // namespace

CEidtTreeCtrl::CEidtTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new LabelEditDelegate(
        [this](const QModelIndex& index, const QString& typed) { CommitLabel(index, typed); },
        this));
    // The delegate commits the text before it closes the editor, so EditedItem still names the
    // item while the rule runs.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { m_editedItem = nullptr; });
}

bool CEidtTreeCtrl::EditSelectedLabel()
{
    QTreeWidgetItem* item = currentItem();
    if (item == nullptr) {
        return false;
    }
    m_editedItem = item;
    // Qt opens no editor on an item without this flag; with the edit triggers off, the flag alone
    // lets no click or key start an edit.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, 0);
    return true;
}

QTreeWidgetItem* CEidtTreeCtrl::EditedItem() const
{
    return m_editedItem;
}

void CEidtTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    EditSelectedLabel();
}

void CEidtTreeCtrl::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    emit FocusLost();
}

void CEidtTreeCtrl::CommitLabel(const QModelIndex& index, const QString& typed)
{
    QTreeWidgetItem* item = itemFromIndex(index);
    if (item == nullptr) {
        return;
    }
    // The rule works on a copy, which it may rewrite; the item takes that copy, not the typed
    // text, when the rule agrees.
    QString text = typed;
    if (!m_rule || m_rule(*item, text)) {
        item->setText(index.column(), text);
    }
}
