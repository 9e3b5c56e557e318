/*
 * Two modal audio dialogs that show stored choices in a check grid and hand back the edited ones
 * on OK, or nothing on Cancel. The first has a single table; the second keeps one table per output
 * and shows them in turn in the same grid. Stored arrays and the grid's vectors are converted at
 * each handover, and the caller's stored values are never changed.
 */
#include "settings/dialogs/CBCGPAudioSettingDlg.h"

#include "settings/dialogs/AudioCheckGrid.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <class Row>
std::vector<int> ToVector(const Row& row)
{
    return std::vector<int>(row.begin(), row.end());
}

// Entries the vector doesn't supply stay 0, meaning no tick, and those beyond the array's size are
// dropped.
template <class Row>
Row FromVector(const std::vector<int>& values)
{
    Row row = {};
    std::copy_n(values.begin(), std::min(values.size(), row.size()), row.begin());
    return row;
}

// Numbers count consecutive values from first: the pattern "A%1" with first 1 and count 3 gives
// A1, A2, A3.
QStringList Numbered(const QString& pattern, int first, int count)
{
    QStringList texts;
    for (int n = first; n < first + count; ++n) {
        texts << pattern.arg(n);
    }
    return texts;
}

} // namespace

CBCGPAudioSettingDlg::CBCGPAudioSettingDlg(int language, const AudioChoices& stored,
                                           QWidget* parent)
    : IdDialog(IDD, parent)
{
    m_grid = MakeControl<AudioCheckGrid>(
        IDC_GRID,
        QStringList{QStringLiteral("CV1"), QStringLiteral("CV2"), QStringLiteral("CV3"),
                    QStringLiteral("VGA1"), QStringLiteral("VGA2"), QStringLiteral("DVI"),
                    QStringLiteral("HDMI"), QStringLiteral("SDI")},
        Numbered(QStringLiteral("A%1"), 1, kAudioInputs), [](int, int) { return true; });
    m_grid->SetValues(ToVector(stored));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
}

AudioChoices CBCGPAudioSettingDlg::Choices() const
{
    return FromVector<AudioChoices>(m_grid->Values());
}

std::optional<AudioChoices> CBCGPAudioSettingDlg::Run(int language, const AudioChoices& stored,
                                                      QWidget* parent)
{
    CBCGPAudioSettingDlg dialog(language, stored, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choices();
}

// Works on its own copy of the choices, so edits to both outputs are collected there until the
// dialog closes.
CBCGPAudioSetting707Dlg::CBCGPAudioSetting707Dlg(int language, const AudioChoices707& stored,
                                                 QWidget* parent)
    : IdDialog(IDD, parent), m_choices(stored)
{
    auto* output = MakeControl<QComboBox>(IDC_OUTPUT);
    output->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Column 1 is "N" and has a check box in the HDMI row only; the input columns have one in
    // every row. Because "N" comes first, IN1 is stored as value 2 and IN2 as 3.
    m_grid = MakeControl<AudioCheckGrid>(
        IDC_GRID,
        QStringList{QStringLiteral("CV1"), QStringLiteral("CV2"), QStringLiteral("HDMI"),
                    QStringLiteral("VGA1"), QStringLiteral("VGA2"), QStringLiteral("DVI"),
                    QStringLiteral("SDI")},
        QStringList{QStringLiteral("N")} + Numbered(QStringLiteral("IN%1"), 1, kAudioInputs),
        [](int row, int column) { return column > 1 || row == kAudioHdmiRow707 + 1; });
    m_grid->SetValues(ToVector(m_choices[0]));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output);
    layout->addWidget(m_grid);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDOK, IDCANCEL});
    // Connected only after the list is filled: adding the first items changes the current index,
    // which would otherwise call ShowOutput before the grid exists.
    connect(output, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowOutput(index); });
}

// Swaps the grid to another output; m_output names the output whose ticks the grid currently
// holds.
void CBCGPAudioSetting707Dlg::ShowOutput(int output)
{
    // A combo box reports -1 when it has no current item, which must not become an array index.
    if (output < 0 || output >= kAudioOutputs707) {
        return;
    }
    // The order matters: the ticks on show are saved under the old output before m_output moves
    // and the grid is refilled, or they would be lost.
    m_choices[std::size_t(m_output)] = FromVector<std::array<int, kAudioRows707>>(m_grid->Values());
    m_output = output;
    m_grid->SetValues(ToVector(m_choices[std::size_t(m_output)]));
}

// The visible output's latest ticks exist only in the grid, as m_choices is updated just on a
// switch, so they are merged into the copy that is returned, together with the output on show.
AudioAnswer707 CBCGPAudioSetting707Dlg::Answer() const
{
    AudioAnswer707 answer{m_choices, m_output};
    answer.choices[std::size_t(m_output)] =
        FromVector<std::array<int, kAudioRows707>>(m_grid->Values());
    return answer;
}

std::optional<AudioAnswer707>
CBCGPAudioSetting707Dlg::Run(int language, const AudioChoices707& stored, QWidget* parent)
{
    CBCGPAudioSetting707Dlg dialog(language, stored, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}
