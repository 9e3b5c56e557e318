#include "screens/dialogs/COutputTimingSettingDlg.h"

#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// One timing edit: its control, its label with the label's text, and its field.
struct TimingRow
{
    int edit;
    int label;
    const char* text;
    QString TimingFieldTexts::*field;
};

// In the order the labels take their texts.
constexpr std::array<TimingRow, 9> kRows = {{
    {COutputTimingSettingDlg::IDC_CLOCK, 1154, "Pixel Clock(KHz):", &TimingFieldTexts::clock},
    {COutputTimingSettingDlg::IDC_WIDTH, 1155, "Width:", &TimingFieldTexts::width},
    {COutputTimingSettingDlg::IDC_HEIGHT, 1156, "Height:", &TimingFieldTexts::height},
    {COutputTimingSettingDlg::IDC_H_FRONT, 1157, "H. Front Porch:", &TimingFieldTexts::hFront},
    {COutputTimingSettingDlg::IDC_H_SYNC, 1158, "H. Sync Time:", &TimingFieldTexts::hSync},
    {COutputTimingSettingDlg::IDC_H_BACK, 1159, "H. Back Porch:", &TimingFieldTexts::hBack},
    {COutputTimingSettingDlg::IDC_V_FRONT, 1160, "V. Front Porch:", &TimingFieldTexts::vFront},
    {COutputTimingSettingDlg::IDC_V_SYNC, 1152, "V. Sync Time:", &TimingFieldTexts::vSync},
    {COutputTimingSettingDlg::IDC_V_BACK, 1161, "V. Back Porch:", &TimingFieldTexts::vBack},
}};

constexpr int kRefreshLabel = 1162;
constexpr int kHPolarityLabel = 1163;
constexpr int kVPolarityLabel = 1164;

} // namespace

COutputTimingSettingDlg::COutputTimingSettingDlg(int language, const TimingFieldTexts& texts,
                                                 int hPolarity, int vPolarity, QWidget* parent)
    : IdDialog(IDD, parent)
{
    Build();
    LanguageText languageTexts;
    languageTexts.SetLanguage(language, this);
    ApplyLanguageTexts(languageTexts,
                       {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1152, 1161, kRefreshLabel,
                        kHPolarityLabel, kVPolarityLabel, IDOK, IDCANCEL});
    for (QComboBox* polarity : {m_hPolarity, m_vPolarity}) {
        polarity->addItems({QStringLiteral("NEGTIVE"), QStringLiteral("POSITIVE")});
    }
    m_hPolarity->setCurrentIndex(hPolarity == 1 ? 1 : 0);
    m_vPolarity->setCurrentIndex(vPolarity == 1 ? 1 : 0);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        m_edits[row]->setText(texts.*kRows[row].field);
        connect(m_edits[row], &QLineEdit::textChanged, this, &COutputTimingSettingDlg::ShowRefresh);
    }
    ShowRefresh();
}

void COutputTimingSettingDlg::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const TimingRow& timing = kRows[row];
        grid->addWidget(MakeControl<QLabel>(timing.label, QLatin1String(timing.text)), int(row), 0);
        m_edits[row] = MakeControl<QLineEdit>(timing.edit);
        m_edits[row]->setValidator(digits);
        grid->addWidget(m_edits[row], int(row), 1);
    }
    Control<QLineEdit>(IDC_WIDTH)->setEnabled(false);
    Control<QLineEdit>(IDC_HEIGHT)->setEnabled(false);
    const int next = int(kRows.size());
    grid->addWidget(MakeControl<QLabel>(kRefreshLabel, QStringLiteral("Refresh Rate(Hz):")), next,
                    0);
    m_refresh = MakeControl<QLineEdit>(IDC_REFRESH);
    m_refresh->setEnabled(false);
    grid->addWidget(m_refresh, next, 1);
    grid->addWidget(MakeControl<QLabel>(kHPolarityLabel, QStringLiteral("H. Polarity:")), next + 1,
                    0);
    m_hPolarity = MakeControl<QComboBox>(IDC_H_POLARITY);
    grid->addWidget(m_hPolarity, next + 1, 1);
    grid->addWidget(MakeControl<QLabel>(kVPolarityLabel, QStringLiteral("V. Polarity:")), next + 2,
                    0);
    m_vPolarity = MakeControl<QComboBox>(IDC_V_POLARITY);
    grid->addWidget(m_vPolarity, next + 2, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));
}

TimingFieldTexts COutputTimingSettingDlg::Texts() const
{
    TimingFieldTexts texts;
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        texts.*kRows[row].field = m_edits[row]->text();
    }
    return texts;
}

int COutputTimingSettingDlg::HPolarity() const
{
    return m_hPolarity->currentIndex();
}

int COutputTimingSettingDlg::VPolarity() const
{
    return m_vPolarity->currentIndex();
}

QString COutputTimingSettingDlg::RefreshText() const
{
    return m_refresh->text();
}

void COutputTimingSettingDlg::ShowRefresh()
{
    m_refresh->setText(GetRefreshRateText(Texts()));
}
