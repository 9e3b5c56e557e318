#include "screens/dialogs/CBCGPScreenSizeDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/SizeEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Field = ScreenSizeForm::Field;

// The controls of one size: its label, edit and spin, and the text the label starts with.
struct SizeControls
{
    int label;
    int edit;
    int spin;
    const char* text;
};

// Resource 293 numbers its one screen's controls as resource 311 does.
constexpr std::array<SizeControls, 4> kSizes = {{{1165, 1070, 1124, "Horizontal Size:"},
                                                 {1166, 1083, 1125, "Vertical Size:"},
                                                 {1168, 1080, 1126, "Horizontal Size:"},
                                                 {1161, 1072, 1127, "Vertical Size:"}}};
constexpr std::array<SizeControls, 2> kSizes293 = {
    {{1155, 1068, 1124, "Horizontal Size:"}, {1156, 1069, 1125, "Vertical Size:"}}};

// Most language entries read from a dialog section: the count is outside input.
constexpr int kMostLanguageEntries = 64;

bool Is293(const ScreenMember& member)
{
    return member.resource == 293;
}

} // namespace

CBCGPScreenSizeDlg::CBCGPScreenSizeDlg(const ScreenMember& member, int language,
                                       const ScreenDialogValues& values, QWidget* parent)
    : IdDialog(member.resource, parent), m_member(member), m_language(language), m_values(values)
{
    Build();
    m_texts.SetLanguage(language, this);
    switch (member.resource) {
    case 241:
        ApplyLanguageTexts(m_texts, {1162, 1164, 1165, 1166, 1167, 1168, 1161, IDOK, IDCANCEL});
        break;
    case 242:
        ApplyLanguageTexts(
            m_texts, {1160, 1152, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1161, IDOK, IDCANCEL});
        break;
    case 243:
        ApplyLanguageTexts(m_texts, {1162, 1165, 1166, IDOK, IDCANCEL});
        break;
    default:
        ApplyLanguageTexts(m_texts, {1154, 1155, 1156, IDOK, IDCANCEL});
        break;
    }
    m_form = std::make_unique<ScreenSizeForm>(member, values, LanguageEntries());
    m_list->addItems(m_form->Entries());
    for (int field = 0; field < ScreenSizeForm::FieldCount; ++field) {
        if (m_edits[field] != nullptr) {
            SizeEdit::Bind(m_edits[field], m_spins[field], m_form->Limit(Field(field)),
                           m_form->Text(Field(field)));
            connect(m_edits[field], &QLineEdit::textEdited, this,
                    [this, field] { OnEdited(Field(field)); });
        }
    }
    connect(m_list, &QComboBox::activated, this, &CBCGPScreenSizeDlg::OnChoose);
    ShowForm();
}

CBCGPScreenSizeDlg::~CBCGPScreenSizeDlg() = default;

void CBCGPScreenSizeDlg::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(
        MakeControl<QLabel>(Is293(m_member) ? 1154 : 1162, QStringLiteral("Screen Resolution:")), 0,
        0);
    m_list = MakeControl<QComboBox>(IDC_RESOLUTION);
    top->addWidget(m_list, 0, 1);
    if (!Is293(m_member)) {
        m_label = MakeControl<QLabel>(IDC_CUSTOM_LABEL);
        top->addWidget(m_label, 0, 2);
    }
    if (m_member.kind == ScreenSizeKind::TwoPort) {
        top->addWidget(MakeControl<QLabel>(1163, QStringLiteral("Screen Parameters:")), 1, 0);
        auto* totals = new QHBoxLayout;
        m_totalWidth = MakeControl<QLineEdit>(IDC_TOTAL_WIDTH);
        m_totalHeight = MakeControl<QLineEdit>(IDC_TOTAL_HEIGHT);
        m_totalWidth->setEnabled(false);
        m_totalHeight->setEnabled(false);
        totals->addWidget(MakeControl<QLabel>(1160, QStringLiteral("Horizontal:")));
        totals->addWidget(m_totalWidth);
        totals->addWidget(new QLabel(QStringLiteral("*")));
        totals->addWidget(MakeControl<QLabel>(1152, QStringLiteral("Vertical:")));
        totals->addWidget(m_totalHeight);
        top->addLayout(totals, 1, 1, 1, 2);
    }
    layout->addLayout(top);

    const bool ports = m_member.kind == ScreenSizeKind::TwoPort;
    const std::span<const SizeControls> sizes =
        Is293(m_member) ? std::span<const SizeControls>(kSizes293) : kSizes;
    const int screens = m_member.kind == ScreenSizeKind::OneScreen ? 1 : 2;
    for (int screen = 0; screen < screens; ++screen) {
        auto* grid = new QGridLayout;
        if (screens == 2) {
            const QString title = ports ? QStringLiteral("Output port %1").arg(screen + 1)
                                        : QStringLiteral("Screen %1").arg(screen + 1);
            auto* group = MakeControl<QGroupBox>(screen == 0 ? 1164 : 1167, title);
            group->setLayout(grid);
            layout->addWidget(group);
        } else {
            layout->addLayout(grid);
        }
        for (int row = 0; row < 2; ++row) {
            const int field = screen * 2 + row;
            const SizeControls& controls = sizes[static_cast<std::size_t>(field)];
            m_edits[field] = MakeControl<QLineEdit>(controls.edit);
            m_spins[field] = MakeControl<QSpinBox>(controls.spin);
            grid->addWidget(MakeControl<QLabel>(controls.label, QLatin1String(controls.text)), row,
                            0);
            grid->addWidget(m_edits[field], row, 1);
            grid->addWidget(m_spins[field], row, 2);
        }
    }
    layout->addWidget(MakeStandardButtons(true));
}

QStringList CBCGPScreenSizeDlg::LanguageEntries() const
{
    QStringList entries;
    const int count = std::clamp(m_texts.GetLangInt(1, LanguageSection()), 0, kMostLanguageEntries);
    for (int entry = 1; entry <= count; ++entry) {
        entries.append(
            m_texts.GetLangString(LanguageSection(), QStringLiteral("Param1_%1").arg(entry)));
    }
    return entries;
}

QLineEdit* CBCGPScreenSizeDlg::Edit(Field field) const
{
    return m_edits[field];
}

QSpinBox* CBCGPScreenSizeDlg::Spin(Field field) const
{
    return m_spins[field];
}

void CBCGPScreenSizeDlg::OnChoose(int index)
{
    if (m_form->IsCustomEntry(index)) {
        CBCGDefineOutputFormatDlg::Setup setup;
        setup.language = m_language;
        setup.mostWidth = ScreenMembers::kCustomMostWidth;
        setup.mostHeight = m_member.customMostHeight;
        setup.widthText = QString::number(m_form->OutputWidth());
        setup.heightText = QString::number(m_form->OutputHeight());
        CBCGDefineOutputFormatDlg custom(setup, this);
        if (custom.exec() != QDialog::Accepted) {
            m_list->setCurrentIndex(m_form->Format());
            return;
        }
        m_form->ChooseCustom(index, custom.WidthText().toInt(), custom.HeightText().toInt());
    } else {
        m_form->Choose(index);
    }
    ShowForm();
}

void CBCGPScreenSizeDlg::OnEdited(Field field)
{
    const std::optional<ScreenMessage> message = m_form->Edit(field, m_edits[field]->text());
    if (message) {
        ShowMessage(*message);
    }
    ShowForm();
}

void CBCGPScreenSizeDlg::ShowForm()
{
    const int format = m_form->Format();
    m_list->setCurrentIndex(format >= 0 && format < m_list->count() ? format : -1);
    if (m_label != nullptr) {
        m_label->setText(m_form->CustomLabel());
    }
    for (int field = 0; field < ScreenSizeForm::FieldCount; ++field) {
        if (m_edits[field] != nullptr) {
            SizeEdit::SetRange(m_spins[field], m_form->Limit(Field(field)));
            SizeEdit::Show(m_edits[field], m_spins[field], m_form->Text(Field(field)));
            m_edits[field]->setEnabled(m_form->Enabled(Field(field)));
            m_spins[field]->setEnabled(m_form->Enabled(Field(field)));
        }
    }
    if (m_totalWidth != nullptr) {
        m_totalWidth->setText(m_form->TotalWidth());
        m_totalHeight->setText(m_form->TotalHeight());
    }
}

void CBCGPScreenSizeDlg::ShowMessage(const ScreenMessage& message) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message.key, message.argument);
}

void CBCGPScreenSizeDlg::accept()
{
    if (const std::optional<ScreenMessage> refusal = m_form->CheckOk()) {
        ShowMessage(*refusal);
        return;
    }
    m_form->Store(m_values);
    IdDialog::accept();
}
