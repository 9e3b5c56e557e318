/*
 * Creates labels, edits and buttons through one template that gives each its parent and its object
 * name.
 */
#include "window/WidgetHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The parent owns the returned widget and deletes it. The name is read as Latin-1, so it should
// stay within that character set.
template <typename Widget>
Widget* Named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const char* name, bool rightAligned)
{
    QLabel* label = Named<QLabel>(parent, name);
    if (rightAligned) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    return Named<QLineEdit>(parent, name);
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    return Named<QPushButton>(parent, name);
}
