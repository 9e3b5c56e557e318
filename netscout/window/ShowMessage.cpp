#include "window/ShowMessage.h"

#include <QCoreApplication>
#include <QPushButton>

void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text)
{
    const bool warning = icon == QMessageBox::Warning;
    QMessageBox box(icon, title, text, warning ? QMessageBox::Ignore : QMessageBox::Ok, parent);
    // The button in the language of the tool's own texts, which Qt's standard texts are not.
    box.button(warning ? QMessageBox::Ignore : QMessageBox::Ok)
        ->setText(warning ? QCoreApplication::translate("Dialog", "Ignore")
                          : QCoreApplication::translate("Dialog", "OK"));
    box.exec();
}
