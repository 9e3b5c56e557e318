#include "screens/dialogs/CBCGPScreenConfigDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/SizeEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The controls of one screen: its group box, and label, edit and spin of its two sizes.
struct ScreenControls
{
    int group;
    int widthLabel, widthEdit, widthSpin;
    int heightLabel, heightEdit, heightSpin;
};

constexpr std::array<ScreenControls, FourScreenForm::kScreens> kScreens = {{
    {1164, 1165, 1070, 1124, 1166, 1083, 1125},
    {1167, 1168, 1080, 1126, 1161, 1072, 1127},
    {1169, 1170, 1153, 1154, 1171, 1155, 1156},
    {1172, 1173, 1157, 1158, 1174, 1159, 1160},
}};

// Most language entries read from the dialog's section: the count is outside input.
constexpr int kMostLanguageEntries = 64;

} // namespace

CBCGPScreenConfigDlg::CBCGPScreenConfigDlg(int language, const ScreenDialogValues& values,
                                           QWidget* parent)
    : IdDialog(IDD, parent), m_language(language), m_values(values)
{
    Build();
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {1162, 1163, 1164, 1165, 1166, 1167, 1168, 1161, 1169, 1170, 1171,
                                 1172, 1173, 1174, IDOK, IDCANCEL});
    m_form = std::make_unique<FourScreenForm>(values, LanguageEntries());
    m_list->addItems(m_form->Entries());
    for (int field = 0; field < FourScreenForm::kFields; ++field) {
        SizeEdit::Bind(Edit(field), Spin(field), m_form->Limit(field), m_form->Text(field));
        connect(Edit(field), &QLineEdit::textEdited, this, [this, field] { OnEdited(field); });
    }
    connect(m_list, &QComboBox::activated, this, &CBCGPScreenConfigDlg::OnChoose);
    ShowForm();
}

CBCGPScreenConfigDlg::~CBCGPScreenConfigDlg() = default;

void CBCGPScreenConfigDlg::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(MakeControl<QLabel>(1162, QStringLiteral("Screen Resolution:")), 0, 0);
    m_list = MakeControl<QComboBox>(IDC_RESOLUTION);
    top->addWidget(m_list, 0, 1);
    m_label = MakeControl<QLabel>(IDC_CUSTOM_LABEL);
    top->addWidget(m_label, 0, 2);
    top->addWidget(MakeControl<QLabel>(1163, QStringLiteral("Screen Total Parameters:")), 1, 0);
    auto* totals = new QHBoxLayout;
    m_totalWidth = MakeControl<QLineEdit>(IDC_TOTAL_WIDTH);
    m_totalHeight = MakeControl<QLineEdit>(IDC_TOTAL_HEIGHT);
    m_totalWidth->setEnabled(false);
    m_totalHeight->setEnabled(false);
    totals->addWidget(m_totalWidth);
    totals->addWidget(new QLabel(QStringLiteral("*")));
    totals->addWidget(m_totalHeight);
    top->addLayout(totals, 1, 1, 1, 2);
    layout->addLayout(top);

    auto* screens = new QGridLayout;
    for (int screen = 0; screen < FourScreenForm::kScreens; ++screen) {
        const ScreenControls& ids = kScreens[static_cast<std::size_t>(screen)];
        auto* group =
            MakeControl<QGroupBox>(ids.group, QStringLiteral("Screen %1").arg(screen + 1));
        auto* grid = new QGridLayout(group);
        const std::array<std::array<int, 3>, 2> rows = {
            {{ids.widthLabel, ids.widthEdit, ids.widthSpin},
             {ids.heightLabel, ids.heightEdit, ids.heightSpin}}};
        for (int row = 0; row < 2; ++row) {
            const int field =
                row == 0 ? FourScreenForm::Width(screen) : FourScreenForm::Height(screen);
            const std::array<int, 3>& control = rows[static_cast<std::size_t>(row)];
            m_edits[static_cast<std::size_t>(field)] = MakeControl<QLineEdit>(control[1]);
            m_spins[static_cast<std::size_t>(field)] = MakeControl<QSpinBox>(control[2]);
            grid->addWidget(MakeControl<QLabel>(control[0], row == 0
                                                                ? QStringLiteral("Horizontal Size:")
                                                                : QStringLiteral("Vertical Size:")),
                            row, 0);
            grid->addWidget(Edit(field), row, 1);
            grid->addWidget(Spin(field), row, 2);
        }
        screens->addWidget(group, screen / 2, screen % 2);
    }
    layout->addLayout(screens);
    layout->addWidget(MakeStandardButtons(true));
    // The dialog's own Cancel text, spelt as it has always been; the language file replaces it.
    Control<QPushButton>(IDCANCEL)->setText(QStringLiteral("Canel"));
}

QStringList CBCGPScreenConfigDlg::LanguageEntries() const
{
    QStringList entries;
    const int count = std::clamp(m_texts.GetLangInt(1, LanguageSection()), 0, kMostLanguageEntries);
    for (int entry = 1; entry <= count; ++entry) {
        entries.append(
            m_texts.GetLangString(LanguageSection(), QStringLiteral("Param1_%1").arg(entry)));
    }
    return entries;
}

void CBCGPScreenConfigDlg::OnChoose(int index)
{
    if (m_form->IsCustomEntry(index)) {
        CBCGDefineOutputFormatDlg::Setup setup;
        setup.language = m_language;
        setup.mostWidth = FourScreenForm::kCustomMostWidth;
        setup.mostHeight = FourScreenForm::kCustomMostHeight;
        setup.widthText = QString::number(m_form->OutputWidth());
        setup.heightText = QString::number(m_form->OutputHeight());
        CBCGDefineOutputFormatDlg custom(setup, this);
        if (custom.exec() != QDialog::Accepted) {
            ShowForm();
            return;
        }
        m_form->ChooseCustom(index, custom.WidthText().toInt(), custom.HeightText().toInt());
    } else {
        m_form->Choose(index);
    }
    ShowForm();
}

void CBCGPScreenConfigDlg::OnEdited(int field)
{
    if (const std::optional<ScreenMessage> message = m_form->Edit(field, Edit(field)->text())) {
        ShowMessage(*message);
    }
    ShowForm();
}

void CBCGPScreenConfigDlg::ShowForm()
{
    const int format = m_form->Format();
    m_list->setCurrentIndex(format >= 0 && format < m_list->count() ? format : -1);
    m_label->setText(m_form->CustomLabel());
    for (int field = 0; field < FourScreenForm::kFields; ++field) {
        SizeEdit::SetRange(Spin(field), m_form->Limit(field));
        SizeEdit::Show(Edit(field), Spin(field), m_form->Text(field));
        Edit(field)->setEnabled(m_form->Enabled(field));
        Spin(field)->setEnabled(m_form->Enabled(field));
    }
    m_totalWidth->setText(m_form->TotalWidth());
    m_totalHeight->setText(m_form->TotalHeight());
}

void CBCGPScreenConfigDlg::ShowMessage(const ScreenMessage& message) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message.key, message.argument);
}

void CBCGPScreenConfigDlg::accept()
{
    if (const std::optional<ScreenMessage> refusal = m_form->CheckOk()) {
        ShowMessage(*refusal);
        return;
    }
    m_form->Store(m_values);
    IdDialog::accept();
}
