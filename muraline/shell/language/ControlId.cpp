/*
 * Ties numeric identifiers to Qt objects through the decimal object name, so Find(owner, 1154)
 * searches the owner's descendants for one named "1154".
 */
#include "shell/language/ControlId.h"

#include <QMetaProperty>
#include <QVariant>

namespace ControlId {

QString ObjectName(int id)
{
    return QString::number(id);
}

QObject* Find(const QObject* owner, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    return owner->findChild<QObject*>(ObjectName(id));
}

bool SetText(QObject* control, const QString& text)
{
    if (control == nullptr) {
        return false;
    }
    // The order decides: a control that has both properties gets only its "text" set.
    for (const char* property : {"text", "title"}) {
        if (control->metaObject()->indexOfProperty(property) >= 0) {
            return control->setProperty(property, text);
        }
    }
    return false;
}

} // namespace ControlId
