#include "FileDialogColumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace FileDialogColumns {
namespace {

// The detail view's columns: name, size, type, date.
constexpr int kNameColumn = 0;
constexpr int kDateColumn = 3;

class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                // The list of files is the tree view of the dialog's own widgets.
                for (QTreeView* view : dialog->findChildren<QTreeView*>()) {
                    QHeaderView* header = view->header();
                    if (header->count() <= kDateColumn) {
                        continue;
                    }
                    // Size, type and date as wide as they need; the name takes the rest.
                    for (int column = kNameColumn + 1; column <= kDateColumn; ++column) {
                        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
                    }
                    header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Install(QObject* application)
{
    application->installEventFilter(new Watch(application));
}

} // namespace FileDialogColumns
