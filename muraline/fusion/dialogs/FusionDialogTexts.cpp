#include "fusion/dialogs/FusionDialogTexts.h"

#include "shell/dialogs/IdDialog.h"

#include <QAbstractButton>
#include <QLabel>

namespace FusionDialogTexts {

QString Pick(int language, const Text& text)
{
    return QString::fromUtf8(language == 1 ? text.chinese : text.english);
}

void Apply(IdDialog& dialog, int language, const Text& caption,
           std::initializer_list<std::pair<int, Text>> controls)
{
    dialog.setWindowTitle(Pick(language, caption));
    for (const auto& [id, text] : controls) {
        if (auto* button = dialog.Control<QAbstractButton>(id)) {
            button->setText(Pick(language, text));
        } else if (auto* label = dialog.Control<QLabel>(id)) {
            label->setText(Pick(language, text));
        }
    }
}

} // namespace FusionDialogTexts
