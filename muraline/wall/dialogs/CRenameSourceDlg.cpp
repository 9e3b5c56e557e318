/*
 * Shows which source is meant and offers its current name for editing. The constructor builds the
 * form with built-in texts and then runs the captions through the language texts. The typed name
 * stays in the edit until the opener asks for it.
 */
#include "wall/dialogs/CRenameSourceDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRenameSourceDlg::CRenameSourceDlg(int language, const Source& source, const QString& name,
                                   QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* cardLabel = MakeControl<QLabel>(IDC_CARD_LABEL, QStringLiteral("Card:"));
    // Cards count from 0 in the data and from 1 on screen: card 0 reads 1.
    auto* card = MakeControl<QLabel>(IDC_CARD, QString::number(source.card + 1));
    form->addRow(cardLabel, card);
    form->addRow(MakeControl<QLabel>(IDC_SOURCE_LABEL, QStringLiteral("Source:")),
                 MakeControl<QLabel>(IDC_SOURCE, SourceText(source)));
    m_name = MakeControl<QLineEdit>(IDC_NAME, name);
    form->addRow(MakeControl<QLabel>(IDC_NAME_LABEL, QStringLiteral("Name:")), m_name);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));
    // A card of -1 would read 0 here, so the line is hidden. Both labels still exist, which lets
    // the language step below address them.
    if (source.card < 0) {
        cardLabel->hide();
        card->hide();
    }

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_CARD_LABEL, IDC_SOURCE_LABEL, IDC_NAME_LABEL, IDOK, IDCANCEL});
    m_name->setFocus();
    m_name->selectAll();
}

QString CRenameSourceDlg::Name() const
{
    return m_name->text();
}

QString CRenameSourceDlg::SourceText(const Source& source)
{
    // Only the source number is shifted by one: source 4 with subIndex 2 gives 5_2, and with
    // subIndex 0 just 5.
    const QString number = QString::number(source.source + 1);
    return source.subIndex < 1 ? number : QStringLiteral("%1_%2").arg(number).arg(source.subIndex);
}
