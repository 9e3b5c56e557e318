#include "sources/dialogs/CSourceEDIDDetailParameterDlg.h"

#include "models/RefreshRateText.h"
#include "sources/edid/CustomEdid.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using Dlg = CSourceEDIDDetailParameterDlg;

// One row of the dialog: its edit, its label and the label's own text.
struct FieldRow
{
    int edit;
    int label;
    const char* text;
};

const FieldRow kRows[] = {
    {Dlg::IDC_CLOCK, 1154, "Pixel Clock(KHz):"}, {Dlg::IDC_WIDTH, 1155, "Width:"},
    {Dlg::IDC_HEIGHT, 1156, "Height:"},          {Dlg::IDC_H_FRONT, 1157, "H Front Porch:"},
    {Dlg::IDC_H_SYNC, 1158, "H Sync Width:"},    {Dlg::IDC_H_BACK, 1159, "H Back Porch:"},
    {Dlg::IDC_V_FRONT, 1160, "V Front Porch:"},  {Dlg::IDC_V_SYNC, 1152, "V Sync Width:"},
    {Dlg::IDC_V_BACK, 1161, "V Back Porch:"},    {Dlg::IDC_REFRESH, 1162, "Refresh Rate(Hz):"},
};

// The fields whose change shows a new refresh rate.
constexpr int kTypedFields[] = {Dlg::IDC_CLOCK,  Dlg::IDC_H_FRONT, Dlg::IDC_H_SYNC,
                                Dlg::IDC_H_BACK, Dlg::IDC_V_FRONT, Dlg::IDC_V_SYNC,
                                Dlg::IDC_V_BACK};

int Number(const QLineEdit* edit)
{
    return edit->text().toInt();
}

// Any number of digits may be typed; a clock too long to read is above the limit as well.
bool ClockAboveLimit(const QString& text)
{
    bool ok = false;
    const qulonglong clock = text.toULongLong(&ok);
    return ok ? clock > qulonglong(CustomEdid::kClockLimitKHz) : !text.isEmpty();
}

} // namespace

CSourceEDIDDetailParameterDlg::CSourceEDIDDetailParameterDlg(int language,
                                                             const TimingBlock& timing,
                                                             QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    int row = 0;
    for (const FieldRow& field : kRows) {
        grid->addWidget(MakeControl<QLabel>(field.label, QLatin1String(field.text)), row, 0);
        auto* edit = MakeControl<QLineEdit>(field.edit);
        edit->setValidator(digits);
        grid->addWidget(edit, row++, 1);
    }
    m_hPolarity = MakeControl<QComboBox>(IDC_H_POLARITY);
    m_vPolarity = MakeControl<QComboBox>(IDC_V_POLARITY);
    auto* hLabel = MakeControl<QLabel>(IDC_H_POLARITY_LABEL, QStringLiteral("H Polarity:"));
    auto* vLabel = MakeControl<QLabel>(IDC_V_POLARITY_LABEL, QStringLiteral("V Polarity:"));
    grid->addWidget(hLabel, row, 0);
    grid->addWidget(m_hPolarity, row++, 1);
    grid->addWidget(vLabel, row, 0);
    grid->addWidget(m_vPolarity, row, 1);
    // The polarities do not enter the EDID; the lists stay hidden, as in the device's tool.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_hPolarity, m_vPolarity, hLabel, vLabel}) {
        hidden->hide();
    }
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1152, 1161, 1162,
                                 IDC_H_POLARITY_LABEL, IDC_V_POLARITY_LABEL, IDOK, IDCANCEL});

    m_clock = Control<QLineEdit>(IDC_CLOCK);
    m_refresh = Control<QLineEdit>(IDC_REFRESH);
    m_clockPalette = m_clock->palette();
    Control<QLineEdit>(IDC_WIDTH)->setEnabled(false);
    Control<QLineEdit>(IDC_HEIGHT)->setEnabled(false);
    m_refresh->setEnabled(false);
    for (QComboBox* polarity : {m_hPolarity, m_vPolarity}) {
        polarity->addItems({QStringLiteral("NEGTIVE"), QStringLiteral("POSITIVE")});
    }
    m_hPolarity->setCurrentIndex(timing.hPolarity != 0 ? 1 : 0);
    m_vPolarity->setCurrentIndex(timing.vPolarity != 0 ? 1 : 0);

    const std::pair<int, int> values[] = {
        {IDC_CLOCK, timing.pixelClockKHz}, {IDC_WIDTH, timing.activeWidth},
        {IDC_HEIGHT, timing.activeHeight}, {IDC_H_FRONT, timing.hFrontPorch},
        {IDC_H_SYNC, timing.hSync},        {IDC_H_BACK, timing.hBackPorch},
        {IDC_V_FRONT, timing.vFrontPorch}, {IDC_V_SYNC, timing.vSync},
        {IDC_V_BACK, timing.vBackPorch},
    };
    for (const auto& [id, value] : values) {
        Control<QLineEdit>(id)->setText(QString::number(value));
    }
    for (const int id : kTypedFields) {
        connect(Control<QLineEdit>(id), &QLineEdit::textChanged, this, [this] { OnFieldEdited(); });
    }
    OnFieldEdited();
}

TimingBlock CSourceEDIDDetailParameterDlg::Timing() const
{
    const auto number = [this](int id) {
        return Number(Control<QLineEdit>(id));
    };
    return TimingBlock{
        number(IDC_WIDTH),           number(IDC_H_FRONT), number(IDC_H_SYNC),
        number(IDC_H_BACK),          number(IDC_HEIGHT),  number(IDC_V_FRONT),
        number(IDC_V_SYNC),          number(IDC_V_BACK),  m_hPolarity->currentIndex(),
        m_vPolarity->currentIndex(), number(IDC_CLOCK)};
}

QString CSourceEDIDDetailParameterDlg::RefreshText() const
{
    return m_refresh->text();
}

void CSourceEDIDDetailParameterDlg::OnFieldEdited()
{
    const auto text = [this](int id) {
        return Control<QLineEdit>(id)->text();
    };
    m_refresh->setText(GetRefreshRateText({text(IDC_WIDTH), text(IDC_HEIGHT), text(IDC_CLOCK),
                                           text(IDC_H_FRONT), text(IDC_H_SYNC), text(IDC_H_BACK),
                                           text(IDC_V_FRONT), text(IDC_V_SYNC), text(IDC_V_BACK)}));
    QPalette palette = m_clockPalette;
    if (ClockAboveLimit(m_clock->text())) {
        palette.setColor(QPalette::Text, QColor(255, 0, 0));
    }
    m_clock->setPalette(palette);
}
