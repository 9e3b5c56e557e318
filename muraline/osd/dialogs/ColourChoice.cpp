/*
 * Turns the invalid colour that Qt's dialog returns on cancel into an empty optional.
 */
#include "osd/dialogs/ColourChoice.h"

#include <QColorDialog>

std::optional<QColor> ChooseColourByDialog(QColor initial, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}
