/*
 * Lets the operator switch multi-splice on or off and choose a mode, then sends the choice to the
 * device. The list shows positions, not device modes: MultiSplice translates a mode to its
 * position when the dialog opens and back again in accept.
 */
#include "screens/dialogs/CBCGPMultiSpliceConfigDlg.h"

#include "screens/rules/ScreenLinkSend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

CBCGPMultiSpliceConfigDlg::CBCGPMultiSpliceConfigDlg(int language, ModelCode modelCode,
                                                     const MultiSpliceState& state,
                                                     const DeviceLinkRef& link, QWidget* parent)
    : IdDialog(IDD, parent), m_modelCode(modelCode), m_state(state), m_link(link)
{
    auto* layout = new QVBoxLayout(this);
    m_enable = MakeControl<QCheckBox>(IDC_ENABLE, QStringLiteral("Multi-splice"));
    layout->addWidget(m_enable);
    auto* form = new QFormLayout;
    m_modes = MakeControl<QComboBox>(IDC_MODES);
    form->addRow(MakeControl<QLabel>(IDC_LABEL, QStringLiteral("Splice mode:")), m_modes);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_LABEL, IDC_ENABLE, IDOK, IDCANCEL});
    // Limits what the language file can ask for: a count of 500 becomes 64, and -1 becomes 0.
    const int count = std::clamp(m_texts.GetLangInt(2, LanguageSection()), 0, kMostLanguageChoices);
    for (const MultiSpliceChoice& choice : MultiSplice::Choices(modelCode, count)) {
        m_modes->addItem(m_texts.GetLangString(
            LanguageSection(), QStringLiteral("Param%1_%2").arg(choice.set).arg(choice.number)));
    }
    m_enable->setChecked(state.enabled);
    const int position = MultiSplice::PositionOfMode(modelCode, state.mode);
    // A mode without an entry in the list leaves nothing selected instead of showing a wrong one.
    m_modes->setCurrentIndex(position >= 0 && position < m_modes->count() ? position : -1);
}

void CBCGPMultiSpliceConfigDlg::accept()
{
    MultiSpliceState chosen = m_state;
    chosen.enabled = m_enable->isChecked();
    // With nothing selected, the mode passed in is sent back unchanged, so the enable box can be
    // used alone.
    if (m_modes->currentIndex() >= 0) {
        chosen.mode = MultiSplice::ModeOfPosition(m_modelCode, m_modes->currentIndex());
    }
    if (!ScreenLinkSend::SendOrTell(m_link, MultiSplice::Frame(m_modelCode, chosen), m_texts)) {
        return;
    }
    m_state = chosen;
    IdDialog::accept();
}
