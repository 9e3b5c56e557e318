/*
 * Offers one list of frame delays per input signal and returns the chosen delays after OK. The
 * lists are filled from 0 upward, so an entry's index is the delay itself: the constructor selects
 * by it and Rows reads it back without conversion. A list that started at another value would
 * break both.
 */
#include "settings/dialogs/CBCGPDelayFrameDlg.h"

#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

CBCGPDelayFrameDlg::CBCGPDelayFrameDlg(int language, const FrameDelayRows& rows,
                                       const QStringList& names, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* form = new QFormLayout;
    for (int k = 0; k < kFrameDelayRows; ++k) {
        const QString name = k < names.size() ? names[k] : QStringLiteral("S%1").arg(k + 1);
        auto* list = MakeControl<QComboBox>(kLists[k]);
        for (int frames = 0; frames <= kMostFrames; ++frames) {
            list->addItem(QString::number(frames));
        }
        // A stored delay the list lacks (a damaged read-back) shows as none.
        const int stored = rows[std::size_t(k)];
        list->setCurrentIndex(stored >= 0 && stored <= kMostFrames ? stored : 0);
        form->addRow(MakeControl<QLabel>(kLabels[k], name), list);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    // The signal labels are not listed, since they show the source tree's names.
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
}

FrameDelayRows CBCGPDelayFrameDlg::Rows() const
{
    FrameDelayRows rows = {};
    for (int k = 0; k < kFrameDelayRows; ++k) {
        // A list without a selection reports -1, which becomes a delay of 0, so that a row cannot
        // come out negative.
        rows[std::size_t(k)] = std::max(0, Control<QComboBox>(kLists[k])->currentIndex());
    }
    return rows;
}

std::optional<FrameDelayRows> CBCGPDelayFrameDlg::Run(int language, const FrameDelayRows& rows,
                                                      const QStringList& names, QWidget* parent)
{
    CBCGPDelayFrameDlg dialog(language, rows, names, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Rows();
}
