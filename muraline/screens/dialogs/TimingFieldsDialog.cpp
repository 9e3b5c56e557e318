/*
 * Builds a form of timing fields from one table, kRows, which ties each edit to its label and to
 * its member of TimingFieldTexts. The constructor, SetFields and Texts all walk that table, so its
 * order fixes the layout, the label texts and the slots of m_edits. Every text change goes through
 * the virtual OnFieldsEdited, which works out the refresh rate from the current texts. A derived
 * dialog that overrides it has to call the base version to keep the rate up to date.
 */
#include "screens/dialogs/TimingFieldsDialog.h"

#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// One timing edit: its control, its label, and its field.
struct TimingRow
{
    int edit;
    int label;
    // A pointer to member, which lets one loop read or write the right field for each row.
    QString TimingFieldTexts::*field;
};

// In the order of the dialog's rows and of its label texts.
const std::array<TimingRow, 9> kRows = {{
    {TimingFieldsDialog::IDC_CLOCK, 1154, &TimingFieldTexts::clock},
    {TimingFieldsDialog::IDC_WIDTH, 1155, &TimingFieldTexts::width},
    {TimingFieldsDialog::IDC_HEIGHT, 1156, &TimingFieldTexts::height},
    {TimingFieldsDialog::IDC_H_FRONT, 1157, &TimingFieldTexts::hFront},
    {TimingFieldsDialog::IDC_H_SYNC, 1158, &TimingFieldTexts::hSync},
    {TimingFieldsDialog::IDC_H_BACK, 1159, &TimingFieldTexts::hBack},
    {TimingFieldsDialog::IDC_V_FRONT, 1160, &TimingFieldTexts::vFront},
    {TimingFieldsDialog::IDC_V_SYNC, 1152, &TimingFieldTexts::vSync},
    {TimingFieldsDialog::IDC_V_BACK, 1161, &TimingFieldTexts::vBack},
}};

constexpr int kRefreshLabel = 1162;

} // namespace

TimingFieldsDialog::TimingFieldsDialog(int resourceId, int language, const LabelTexts& labels,
                                       QWidget* parent)
    : IdDialog(resourceId, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The pattern also matches an empty text, so a field can be left blank. Validators restrict
    // typing only; setText() gets past them. All the edits share this one, which the dialog owns.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    int row = 0;
    for (const TimingRow& timing : kRows) {
        const char* text = labels[std::size_t(row)];
        grid->addWidget(MakeControl<QLabel>(timing.label, QLatin1String(text)), row, 0);
        QLineEdit* edit = MakeControl<QLineEdit>(timing.edit);
        edit->setValidator(digits);
        m_edits[std::size_t(row)] = edit;
        // textChanged also fires for setText(), so filling the fields from code runs
        // OnFieldsEdited just as typing does.
        connect(edit, &QLineEdit::textChanged, this, [this] { OnFieldsEdited(); });
        // The row advances only here, after it has served as the index into labels and m_edits.
        grid->addWidget(edit, row++, 1);
    }
    Control<QLineEdit>(IDC_WIDTH)->setEnabled(false);
    Control<QLineEdit>(IDC_HEIGHT)->setEnabled(false);
    grid->addWidget(MakeControl<QLabel>(kRefreshLabel, QLatin1String(labels[9])), row, 0);
    m_refresh = MakeControl<QLineEdit>(IDC_REFRESH);
    m_refresh->setEnabled(false);
    grid->addWidget(m_refresh, row++, 1);
    const std::array<std::pair<int, int>, 2> polarities = {
        {{IDC_H_POLARITY_LABEL, IDC_H_POLARITY}, {IDC_V_POLARITY_LABEL, IDC_V_POLARITY}}};
    for (std::size_t k = 0; k < polarities.size(); ++k) {
        const auto [labelId, listId] = polarities[k];
        // labels holds the nine rows at 0 to 8, the refresh rate at 9 and the polarities at 10 and
        // 11.
        grid->addWidget(MakeControl<QLabel>(labelId, QLatin1String(labels[10 + k])), row, 0);
        auto* list = MakeControl<QComboBox>(listId);
        // The order matters: the list index is the polarity value, 0 or 1, that SetFields takes
        // and HPolarity() and VPolarity() return.
        list->addItems({QStringLiteral("NEGTIVE"), QStringLiteral("POSITIVE")});
        grid->addWidget(list, row++, 1);
    }
    m_hPolarity = Control<QComboBox>(IDC_H_POLARITY);
    m_vPolarity = Control<QComboBox>(IDC_V_POLARITY);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1152, 1161, kRefreshLabel,
                               IDC_H_POLARITY_LABEL, IDC_V_POLARITY_LABEL, IDOK, IDCANCEL});
}

void TimingFieldsDialog::SetFields(const TimingFieldTexts& texts, int hPolarity, int vPolarity)
{
    // Set before the texts, because each changed text below runs OnFieldsEdited, and an override
    // that reads the polarities then finds the new ones.
    m_hPolarity->setCurrentIndex(hPolarity == 1 ? 1 : 0);
    m_vPolarity->setCurrentIndex(vPolarity == 1 ? 1 : 0);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        // While this loop runs, OnFieldsEdited can see new values in the first rows and old ones
        // in the rest.
        m_edits[row]->setText(texts.*kRows[row].field);
    }
    // A text equal to the old one emits no signal, so this call makes sure the handler runs at
    // least once, with all the fields in place.
    OnFieldsEdited();
}

void TimingFieldsDialog::OnFieldsEdited()
{
    m_refresh->setText(GetRefreshRateText(Texts()));
}

void TimingFieldsDialog::HidePolarities()
{
    // Hidden lists keep their index, so HPolarity() and VPolarity() still return what SetFields
    // chose.
    for (const int id :
         {IDC_H_POLARITY, IDC_V_POLARITY, IDC_H_POLARITY_LABEL, IDC_V_POLARITY_LABEL}) {
        Control<QWidget>(id)->hide();
    }
}

TimingFieldTexts TimingFieldsDialog::Texts() const
{
    TimingFieldTexts texts;
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        texts.*kRows[row].field = m_edits[row]->text();
    }
    return texts;
}

int TimingFieldsDialog::HPolarity() const
{
    return m_hPolarity->currentIndex();
}

int TimingFieldsDialog::VPolarity() const
{
    return m_vPolarity->currentIndex();
}

QString TimingFieldsDialog::RefreshText() const
{
    return m_refresh->text();
}

QLineEdit* TimingFieldsDialog::ClockEdit() const
{
    // Slot 0 is the clock because it is the first entry of kRows; reordering the table would
    // change which edit this returns.
    return m_edits[0];
}
