/*
 * Fills a list with the given lines as plain text items and shows it with the standard buttons,
 * whose captions come from the language texts.
 */
#include "wall/dialogs/CShowWindowInfoDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

CShowWindowInfoDlg::CShowWindowInfoDlg(int language, const QStringList& lines, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* list = MakeControl<QListWidget>(IDC_LINES);
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(line) + 8, kItemHeight));
    }
    list->setMinimumSize(360, 400);
    layout->addWidget(list);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
}
