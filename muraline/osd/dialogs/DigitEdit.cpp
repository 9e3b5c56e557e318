/*
 * Restricts an edit through a validator that the edit owns; empty text passes as well.
 */
#include "osd/dialogs/DigitEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace DigitEdit {

void DigitsOnly(QLineEdit* edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
}

} // namespace DigitEdit
