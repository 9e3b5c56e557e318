/*
 * Edits the resolution and the sizes of one or two screens or output ports, in a layout chosen by
 * the ScreenMember. Its resource number selects the control numbers and language texts, while its
 * kind decides how many screens there are and whether totals appear; the two have to agree.
 * ScreenSizeForm holds the values: OnChoose and OnEdited pass input to it, and ShowForm writes the
 * result back to the controls. Build must run before the texts are applied and the sizes bound, as
 * both need the controls.
 */
#include "screens/dialogs/CBCGPScreenSizeDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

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

bool Is293(const ScreenMember& member)
{
    return member.resource == 293;
}

} // namespace

CBCGPScreenSizeDlg::CBCGPScreenSizeDlg(const ScreenMember& member, int language,
                                       const ScreenDialogValues& values, QWidget* parent)
    : ScreenSizeDialogBase(member.resource, language, values, parent), m_member(member)
{
    Build();
    m_texts.SetLanguage(language, this);
    // Each list names the controls that Build makes for that resource. 242 includes 1160, 1152 and
    // 1163, which exist only for the two-port kind; 243 has no group boxes and one pair of size
    // labels; the default serves 293, whose labels have numbers of their own.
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
    // Created after Build and before the list is filled, because the entries, the size bindings
    // and ShowForm all come from the form.
    m_form = std::make_unique<ScreenSizeForm>(member, values, LanguageEntries());
    m_list->addItems(m_form->Entries());
    BindSizes<Field>(*m_form, m_edits, m_spins, [this](Field field) { OnEdited(field); });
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
    // Resource 293 gets no custom label, so m_label is not set here for it.
    if (!Is293(m_member)) {
        m_label = MakeControl<QLabel>(IDC_CUSTOM_LABEL);
        top->addWidget(m_label, 0, 2);
    }
    if (m_member.kind == ScreenSizeKind::TwoPort) {
        top->addWidget(MakeControl<QLabel>(1163, QStringLiteral("Screen Parameters:")), 1, 0);
        auto* totals = new QHBoxLayout;
        MakeTotals();
        totals->addWidget(MakeControl<QLabel>(1160, QStringLiteral("Horizontal:")));
        totals->addWidget(m_totalWidth);
        totals->addWidget(new QLabel(QStringLiteral("*")));
        totals->addWidget(MakeControl<QLabel>(1152, QStringLiteral("Vertical:")));
        totals->addWidget(m_totalHeight);
        top->addLayout(totals, 1, 1, 1, 2);
    }
    layout->addLayout(top);

    const bool ports = m_member.kind == ScreenSizeKind::TwoPort;
    // kSizes293 describes a single screen, so 293 must come with the one-screen kind; a second
    // screen would read past its two entries.
    const std::span<const SizeControls> sizes =
        Is293(m_member) ? std::span<const SizeControls>(kSizes293) : kSizes;
    const int screens = m_member.kind == ScreenSizeKind::OneScreen ? 1 : 2;
    for (int screen = 0; screen < screens; ++screen) {
        auto* grid = new QGridLayout;
        // Two screens each get a titled group box, numbered 1164 and 1167; a single screen's rows
        // go straight into the dialog.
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
            // Width comes before height for each screen: screen 1, row 1 gives field 3, the entry
            // with edit 1072 and spin 1127. The form's Field values index the same arrays, so
            // their order has to match this one.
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
        const std::optional<QSize> custom =
            AskCustomFormat({m_form->OutputWidth(), m_form->OutputHeight()},
                            {ScreenMembers::kCustomMostWidth, m_member.customMostHeight});
        if (!custom) {
            // Nothing in the form has changed, so it is enough to move the list from the custom
            // entry back to the form's format. Setting the index in code does not emit activated.
            m_list->setCurrentIndex(m_form->Format());
            return;
        }
        m_form->ChooseCustom(index, custom->width(), custom->height());
    } else {
        m_form->Choose(index);
    }
    ShowForm();
}

void CBCGPScreenSizeDlg::OnEdited(Field field)
{
    const std::optional<ScreenMessage> message = m_form->Edit(field, m_edits[field]->text());
    // The message comes first and the refresh follows in either case, so the controls end up
    // showing what the form holds and not merely what was typed.
    if (message) {
        ShowMessage(*message);
    }
    ShowForm();
}

void CBCGPScreenSizeDlg::ShowForm()
{
    ShowChoice(*m_form);
    ShowSizes<Field>(*m_form, m_edits, m_spins);
}

void CBCGPScreenSizeDlg::accept()
{
    AcceptForm(*m_form);
}
