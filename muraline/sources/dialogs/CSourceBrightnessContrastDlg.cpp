/*
 * Edits the three brightness levels of a source, with an option that makes G and B follow R. Text
 * changes pass through OnLevelEdited, which holds the upper limit, updates the spin control and
 * spreads R when sync is on. Apply turns the edits into m_result and sends it; OK does the same
 * and then closes. Run returns m_result however the dialog ends, so levels applied before a Cancel
 * are still returned.
 */
#include "sources/dialogs/CSourceBrightnessContrastDlg.h"

#include "DecimalText.h"
#include "screens/dialogs/SizeEdit.h"
#include "settings/SourceColorFrame.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kBrightnessGroup = 1163;
constexpr std::array kChannelLabels = {1155, 1156, 1157};
constexpr std::array kChannelNames = {"R:", "G:", "B:"};
const QString kDefaultLevel = QStringLiteral("128");

} // namespace

CSourceBrightnessContrastDlg::CSourceBrightnessContrastDlg(const SourceColorDialogInput& input,
                                                           QWidget* parent)
    : IdDialog(IDD, parent), m_input(input)
{
    // The clamped values serve as both the start of the edits and the first result, so closing
    // without Apply returns them and not the raw input.
    m_input.stored = SourceColorFrame::Clamped(input.stored);
    m_result = m_input.stored;
    auto* layout = new QVBoxLayout(this);
    auto* group = MakeControl<QGroupBox>(kBrightnessGroup, QStringLiteral("Brightness"));
    auto* grid = new QGridLayout(group);
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    for (std::size_t c = 0; c < m_edits.size(); ++c) {
        grid->addWidget(MakeControl<QLabel>(kChannelLabels[c], QLatin1String(kChannelNames[c])),
                        int(c), 0);
        m_edits[c] = MakeControl<QLineEdit>(IDC_LEVELS[c]);
        m_edits[c]->setValidator(digits);
        m_spins[c] = MakeControl<QSpinBox>(IDC_SPINS[c]);
        grid->addWidget(m_edits[c], int(c), 1);
        grid->addWidget(m_spins[c], int(c), 2);
        SizeEdit::Bind(m_edits[c], m_spins[c], SourceColorInfo::kMaxLevel,
                       m_input.stored.brightness[c]);
        // textChanged also fires for setText, so the default button and the sync copies reach
        // OnLevelEdited too. For channel 0 that method reads m_sync, which is still null in this
        // loop, so the start text has to go in through Bind before this connection is made.
        connect(m_edits[c], &QLineEdit::textChanged, this, [this, c] { OnLevelEdited(int(c)); });
    }
    m_sync = MakeControl<QCheckBox>(IDC_SYNC, QStringLiteral("Sync"));
    m_sync->setChecked(m_input.stored.brightnessOn);
    connect(m_sync, &QCheckBox::clicked, this, &CSourceBrightnessContrastDlg::ShowSync);
    grid->addWidget(m_sync, 3, 0, 1, 3);
    layout->addWidget(group);
    auto* buttons = MakeStandardButtons(true);
    auto* defaults = MakeControl<QPushButton>(IDC_DEFAULT, QStringLiteral("Default"));
    auto* apply = MakeControl<QPushButton>(IDC_APPLY, QStringLiteral("Apply"));
    for (QPushButton* button : {defaults, apply}) {
        // Enter in an edit should not reset the levels or send them through one of these two
        // buttons.
        button->setAutoDefault(false);
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    }
    connect(defaults, &QPushButton::clicked, this, [this] {
        // Only the edits change here; nothing is sent until Apply or OK.
        for (QLineEdit* edit : m_edits) {
            edit->setText(kDefaultLevel);
        }
    });
    connect(apply, &QPushButton::clicked, this, &CSourceBrightnessContrastDlg::Apply);
    layout->addWidget(buttons);
    m_texts.SetLanguage(m_input.language, this);
    ApplyLanguageTexts(m_texts,
                       {kBrightnessGroup, kChannelLabels[0], kChannelLabels[1], kChannelLabels[2],
                        IDC_SYNC, IDC_DEFAULT, IDC_APPLY, IDOK, IDCANCEL});
    ShowSync();
}

void CSourceBrightnessContrastDlg::OnLevelEdited(int channel)
{
    QLineEdit* edit = m_edits[std::size_t(channel)];
    // Replacing the text calls this method again from inside setText. That inner call does the
    // spin control and the sync copy, so the outer one has nothing left to do.
    if (DecimalText::Leading(edit->text()) > SourceColorInfo::kMaxLevel) {
        edit->setText(QString::number(SourceColorInfo::kMaxLevel));
        return; // the edit's change comes back here with the held value
    }
    SizeEdit::Show(edit, m_spins[std::size_t(channel)], edit->text());
    // Each copy triggers this method for channel 1 or 2, where this condition fails, so the
    // copying does not go round in circles.
    if (channel == 0 && m_sync->isChecked()) {
        for (std::size_t c = 1; c < m_edits.size(); ++c) {
            m_edits[c]->setText(edit->text());
        }
    }
}

// Channel 0 stays enabled because it leads the others. Ticking the box only locks G and B; they
// take R's level at its next change.
void CSourceBrightnessContrastDlg::ShowSync()
{
    const bool free = !m_sync->isChecked();
    for (std::size_t c = 1; c < m_edits.size(); ++c) {
        m_edits[c]->setEnabled(free);
        m_spins[c]->setEnabled(free);
    }
}

void CSourceBrightnessContrastDlg::Apply()
{
    for (std::size_t c = 0; c < m_edits.size(); ++c) {
        // Level turns the typed text into a number, and that number's own text is what gets stored
        // and sent.
        m_result.brightness[c] = QString::number(SourceColorFrame::Level(m_edits[c]->text()));
    }
    // The dialog has no control for contrast, so the stored values go into the frame with the new
    // brightness.
    m_result.contrast = m_input.stored.contrast;
    m_input.link.SendFrameText(
        SourceColorFrame::Build(m_input.card, m_input.port, m_input.subIndex, m_result), m_texts);
}

// The levels are read and sent before the base class closes the dialog, so Run finds them in the
// result.
void CSourceBrightnessContrastDlg::accept()
{
    Apply();
    IdDialog::accept();
}

SourceColorInfo CSourceBrightnessContrastDlg::Run(const SourceColorDialogInput& input,
                                                  QWidget* parent)
{
    CSourceBrightnessContrastDlg dialog(input, parent);
    dialog.exec();
    return dialog.Result();
}
