#pragma once

#include <QObject>
#include <QString>

// Dialog controls carry their resource identifier as object name: the language files are keyed by
// those identifiers ("IDD228", key "1154"), and code finds a control by the same number.
namespace ControlId {

QString ObjectName(int id);

// The child of owner with that identifier, or null.
QObject* Find(const QObject* owner, int id);

// Sets the visible text of a control: its "text" property (labels, buttons, edits), else its
// "title" (group boxes). Returns false when the control has neither.
bool SetText(QObject* control, const QString& text);

} // namespace ControlId
