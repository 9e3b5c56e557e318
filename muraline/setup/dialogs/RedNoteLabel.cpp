/*
 * Turns a label into a centred, wrapping red note, replacing its style sheet.
 */
#include "setup/dialogs/RedNoteLabel.h"

#include <QLabel>

void MakeRedNote(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: 900;"));
}
