/*
 * Picks one of three texts by the language number and puts it on the dialog's caption and on the
 * listed controls.
 */
#include "fusion/dialogs/FusionDialogTexts.h"

#include "shell/dialogs/IdDialog.h"

#include <QAbstractButton>
#include <QLabel>

namespace FusionDialogTexts {

// The texts are held as UTF-8 bytes, so they are decoded as such.
QString Pick(int language, const Text& text)
{
    switch (language) {
    case 1:
        return QString::fromUtf8(text.chinese);
    case 2:
        return QString::fromUtf8(text.traditional);
    default:
        return QString::fromUtf8(text.english);
    }
}

void Apply(IdDialog& dialog, int language, const Text& caption,
           std::initializer_list<std::pair<int, Text>> controls)
{
    dialog.setWindowTitle(Pick(language, caption));
    for (const auto& [id, text] : controls) {
        // Buttons are tried before labels; an identifier that yields neither is passed over.
        if (auto* button = dialog.Control<QAbstractButton>(id)) {
            button->setText(Pick(language, text));
        } else if (auto* label = dialog.Control<QLabel>(id)) {
            label->setText(Pick(language, text));
        }
    }
}

} // namespace FusionDialogTexts
