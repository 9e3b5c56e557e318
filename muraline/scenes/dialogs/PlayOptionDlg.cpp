/*
 * Shows a pair of options as two check boxes and keeps m_options as the only true state. A click
 * replaces m_options with the result of UserModeChoice::Click, and Show then sets both boxes from
 * it. The derived dialogs choose the resource id and whether labels are present.
 */
#include "scenes/dialogs/PlayOptionDlg.h"

#include "shell/language/LanguageText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

PlayOptionDlg::PlayOptionDlg(int resourceId, bool withLabels, int language,
                             const UserModeChoice::PlayOptions& options, QWidget* parent)
    : IdDialog(resourceId, parent), m_options(options)
{
    auto* layout = new QVBoxLayout(this);
    m_option1 = MakeControl<QCheckBox>(IDC_OPTION1, QStringLiteral("Option 1"));
    m_option2 = MakeControl<QCheckBox>(IDC_OPTION2, QStringLiteral("Option 2"));
    layout->addWidget(m_option1);
    if (withLabels) {
        layout->addWidget(MakeControl<QLabel>(IDC_LABEL1));
    }
    layout->addWidget(m_option2);
    if (withLabels) {
        layout->addWidget(MakeControl<QLabel>(IDC_LABEL2));
    }
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    // The label ids are listed only when the labels were made above.
    if (withLabels) {
        ApplyLanguageTexts(texts,
                           {IDC_OPTION1, IDC_OPTION2, IDC_LABEL1, IDC_LABEL2, IDOK, IDCANCEL});
    } else {
        ApplyLanguageTexts(texts, {IDC_OPTION1, IDC_OPTION2, IDOK, IDCANCEL});
    }
    // A click decides both boxes, so the boxes' own toggling never shows.
    for (QCheckBox* box : {m_option1, m_option2}) {
        // clicked comes from the user and not from setChecked, so Show can set the boxes without
        // starting this handler again. Clicking a box that is already checked unchecks it for a
        // moment, and Show then restores the state from m_options.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            m_options = UserModeChoice::Click(box == m_option1);
            Show();
        });
    }
    Show();
}

// Any non-zero option counts as checked.
void PlayOptionDlg::Show()
{
    m_option1->setChecked(m_options.option1 != 0);
    m_option2->setChecked(m_options.option2 != 0);
}

CPlayTypeConfigDlg::CPlayTypeConfigDlg(int language, const UserModeChoice::PlayOptions& options,
                                       QWidget* parent)
    : PlayOptionDlg(IDD, false, language, options, parent)
{}

CPlayMemoryConfigDlg::CPlayMemoryConfigDlg(int language, const UserModeChoice::PlayOptions& options,
                                           QWidget* parent)
    : PlayOptionDlg(IDD, true, language, options, parent)
{}
