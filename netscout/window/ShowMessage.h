#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// How the windows show a message box: a warning with the single button Ignore, an error with the
// single button OK. Tests put a recorder in its place.
using ShowMessage = std::function<void(QWidget* parent, QMessageBox::Icon icon,
                                       const QString& title, const QString& text)>;

// The real boxes, modal.
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);
