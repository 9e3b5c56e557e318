/*
 * Edits the resolution and the sizes of four screens, with FourScreenForm holding the values and
 * the widgets only showing them. A choice in the list or a typed size goes to the form first, and
 * ShowForm then writes the form's state back to the controls. The constructor builds the controls,
 * applies the language texts, creates the form and binds the sizes, in that order, because each
 * later step uses what the earlier ones made.
 */
#include "screens/dialogs/CBCGPScreenConfigDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The controls of one screen: its group box, and label, edit and spin of its two sizes.
struct ScreenControls
{
    int group;
    int widthLabel, widthEdit, widthSpin;
    int heightLabel, heightEdit, heightSpin;
};

// The numbers follow no formula, so they are listed: the second screen's height label is 1161
// although its width label is 1168. The rows are in screen order, and Build indexes them by
// screen.
constexpr std::array<ScreenControls, FourScreenForm::kScreens> kScreens = {{
    {1164, 1165, 1070, 1124, 1166, 1083, 1125},
    {1167, 1168, 1080, 1126, 1161, 1072, 1127},
    {1169, 1170, 1153, 1154, 1171, 1155, 1156},
    {1172, 1173, 1157, 1158, 1174, 1159, 1160},
}};

} // namespace

CBCGPScreenConfigDlg::CBCGPScreenConfigDlg(int language, const ScreenDialogValues& values,
                                           QWidget* parent)
    : ScreenSizeDialogBase(IDD, language, values, parent)
{
    Build();
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {1162, 1163, 1164, 1165, 1166, 1167, 1168, 1161, 1169, 1170, 1171,
                                 1172, 1173, 1174, IDOK, IDCANCEL});
    m_form = std::make_unique<FourScreenForm>(values, LanguageEntries());
    m_list->addItems(m_form->Entries());
    BindSizes<int>(*m_form, m_edits, m_spins, [this](int field) { OnEdited(field); });
    // The activated signal comes from the operator's choice and not from setCurrentIndex, so
    // selecting an entry in code does not run OnChoose again.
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
    MakeTotals();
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
            // The form's own field numbers index both arrays, so the field that OnEdited receives
            // finds the same edit here and the same size in the form.
            const int field =
                row == 0 ? FourScreenForm::Width(screen) : FourScreenForm::Height(screen);
            const std::array<int, 3>& control = rows[static_cast<std::size_t>(row)];
            // Each row of three holds label, edit and spin, in that order.
            m_edits[static_cast<std::size_t>(field)] = MakeControl<QLineEdit>(control[1]);
            m_spins[static_cast<std::size_t>(field)] = MakeControl<QSpinBox>(control[2]);
            grid->addWidget(MakeControl<QLabel>(control[0], row == 0
                                                                ? QStringLiteral("Horizontal Size:")
                                                                : QStringLiteral("Vertical Size:")),
                            row, 0);
            grid->addWidget(Edit(field), row, 1);
            grid->addWidget(Spin(field), row, 2);
        }
        // Two screens to a row: the third, screen 2 counted from 0, goes to row 1, column 0.
        screens->addWidget(group, screen / 2, screen % 2);
    }
    layout->addLayout(screens);
    layout->addWidget(MakeStandardButtons(true));
    // The dialog's own Cancel text, spelt as it has always been; the language file replaces it.
    Control<QPushButton>(IDCANCEL)->setText(QStringLiteral("Canel"));
}

void CBCGPScreenConfigDlg::OnChoose(int index)
{
    if (m_form->IsCustomEntry(index)) {
        const std::optional<QSize> custom =
            AskCustomFormat({m_form->OutputWidth(), m_form->OutputHeight()},
                            {FourScreenForm::kCustomMostWidth, FourScreenForm::kCustomMostHeight});
        // The list already shows the custom entry at this point. The form was not touched, so
        // showing it again puts the previous choice back.
        if (!custom) {
            ShowForm();
            return;
        }
        m_form->ChooseCustom(index, custom->width(), custom->height());
    } else {
        // An ordinary entry needs no further input, so the form takes it at once.
        m_form->Choose(index);
    }
    ShowForm();
}

void CBCGPScreenConfigDlg::OnEdited(int field)
{
    // The form judges the typed text and may answer with a message. All sizes are shown again
    // afterwards, with or without one, since the layout mode can link one screen's size to
    // another's.
    if (const std::optional<ScreenMessage> message = m_form->Edit(field, Edit(field)->text())) {
        ShowMessage(*message);
    }
    ShowForm();
}

void CBCGPScreenConfigDlg::ShowForm()
{
    ShowChoice(*m_form);
    ShowSizes<int>(*m_form, m_edits, m_spins);
}

void CBCGPScreenConfigDlg::accept()
{
    AcceptForm(*m_form);
}
