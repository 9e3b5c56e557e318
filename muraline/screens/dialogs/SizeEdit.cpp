/*
 * Keeps a line edit and a spin box in step, with the edit's text as the leading value. Steps of
 * the spin are written to the edit, while updates from code block the spin's signals so that they
 * don't come back as edits.
 */
#include "screens/dialogs/SizeEdit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace SizeEdit {

void Bind(QLineEdit* edit, QSpinBox* spin, int most, const QString& text, int least)
{
    SetRange(spin, most, least);
    Show(edit, spin, text);
    QObject::connect(spin, &QSpinBox::valueChanged, edit, [edit](int value) {
        edit->setText(QString::number(value));
        // setText() does not emit textEdited, so it is emitted by hand to reach the handlers that
        // listen for typing.
        emit edit->textEdited(edit->text());
    });
}

void SetRange(QSpinBox* spin, int most, int least)
{
    // A narrower range can change the spin's value; unblocked, that would overwrite the typed
    // text.
    const QSignalBlocker blocker(spin);
    spin->setRange(least, std::max(most, least));
}

void Show(QLineEdit* edit, QSpinBox* spin, const QString& text)
{
    if (edit->text() != text) {
        edit->setText(text);
    }
    // With a limit of 4096, a typed 5000 stays in the edit while the spin silently stops at 4096.
    const QSignalBlocker blocker(spin);
    spin->setValue(text.toInt());
}

} // namespace SizeEdit
