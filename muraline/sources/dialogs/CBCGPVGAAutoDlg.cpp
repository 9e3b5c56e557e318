/*
 * Builds one dialog from the table of a member: each group row becomes a box of edits, spin
 * controls and buttons, and the group's index ties those widgets to the texts that m_form holds
 * for it. Load fills the dialog from an opening and keeps that opening, whose link and positions
 * the buttons use later, so it has to run before a button can send. A button first copies the
 * edits into the form, then has the form build the frame and sends it. A report goes the other
 * way, into the form first and from there to the edits.
 */
#include "sources/dialogs/CBCGPVGAAutoDlg.h"

#include "screens/dialogs/SizeEdit.h"
#include "sources/VgaFrames.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The index is the edit's place in its group everywhere here. Even entries are horizontal and odd
// ones vertical, which Load relies on when it picks the spin bound with edit % 2.
constexpr std::array<const char*, 4> kEditLabels = {"HPos:", "VPos:", "HSize:", "VSize:"};
constexpr std::array<const char*, 3> kActionTexts = {"Read", "Save", "Default"};
// Runs parallel to kActionTexts and to the action ids of a group: one index picks the button, its
// text and the code it sends, so the three must be reordered together.
constexpr std::array<int, 3> kActionCodes = {kVgaActionA, kVgaActionB, kVgaActionC};
// Wide enough for five digits.
constexpr int kEditWidth = 60;
// The spin controls take their bounds as 16-bit values.
constexpr int kMostSpinBound = 0xFFFF;

QString ResourceLabel(const VgaAutoMemberInfo& info, int group)
{
    // Groups count from 0 and their labels from 1, so group 0 is shown with the number 1.
    return QString::fromLatin1(info.resourceLabel).arg(group + 1);
}

} // namespace

// Groups are added in table order, so m_groups[i] belongs to info.groups[i] in all later loops.
// The texts come last because ShowResourceTexts finds its controls by id, OK and Cancel among
// them, and they must exist by then.
CBCGPVGAAutoDlg::CBCGPVGAAutoDlg(VgaAutoMember member, QWidget* parent)
    : IdDialog(VgaAutoMemberInfoOf(member).resourceId, parent), m_member(member), m_form(member)
{
    auto* layout = new QVBoxLayout(this);
    const VgaAutoMemberInfo& info = m_form.Info();
    for (std::size_t group = 0; group < info.groups.size(); ++group) {
        auto* box = new QGroupBox;
        m_groups.push_back(MakeGroup(static_cast<int>(group), info.groups[group], box));
        layout->addWidget(box);
    }
    layout->addWidget(MakeStandardButtons(true));
    ShowResourceTexts();
}

CBCGPVGAAutoDlg::GroupWidgets CBCGPVGAAutoDlg::MakeGroup(int group, const VgaGroup& row,
                                                         QWidget* box)
{
    const VgaGroupControls& ids = row.controls;
    auto* grid = new QGridLayout(box);
    // One validator serves the four edits of the group. Its pattern also matches an empty text, so
    // an edit may be left blank.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    GroupWidgets widgets;
    widgets.label = MakeControl<QLabel>(ids.label);
    grid->addWidget(widgets.label, 0, 0);
    auto* autoAdjust = MakeControl<QPushButton>(ids.autoAdjust);
    grid->addWidget(autoAdjust, 1, 0);
    widgets.controls.push_back(autoAdjust);
    for (std::size_t edit = 0; edit < 4; ++edit) {
        const int gridRow = static_cast<int>(edit / 2);
        // Each edit takes three columns for label, edit and spin control. Edits 0 and 1 go to row
        // 0 at columns 1 and 4, edits 2 and 3 to row 1 at the same columns, which leaves columns 7
        // and 8 for the buttons.
        const int column = 1 + static_cast<int>(edit % 2) * 3;
        grid->addWidget(MakeControl<QLabel>(ids.editLabels[edit]), gridRow, column);
        widgets.edits[edit] = MakeControl<QLineEdit>(ids.edits[edit]);
        widgets.edits[edit]->setValidator(digits);
        widgets.edits[edit]->setMinimumWidth(kEditWidth);
        grid->addWidget(widgets.edits[edit], gridRow, column + 1);
        widgets.spins[edit] = MakeControl<QSpinBox>(ids.spins[edit]);
        grid->addWidget(widgets.spins[edit], gridRow, column + 2);
        // The bound of 0 is only a start; Load sets the real one from the output size.
        SizeEdit::Bind(widgets.edits[edit], widgets.spins[edit], 0, QString());
        QLineEdit* line = widgets.edits[edit];
        QSpinBox* spin = widgets.spins[edit];
        // textEdited fires for typing but not for setText, so texts written by the program do not
        // come back through this connection.
        connect(line, &QLineEdit::textEdited, this,
                [line, spin] { SizeEdit::Show(line, spin, line->text()); });
        widgets.controls.push_back(line);
        widgets.controls.push_back(spin);
    }
    // Action 0x24 above the set button, action 0x25 above action 0x26.
    const std::array<std::pair<int, int>, 4> places = {{{0, 7}, {0, 8}, {1, 8}, {1, 7}}};
    // The last place belongs to the set button; the three actions take places 0 to 2 in the loop
    // below.
    auto* set = MakeControl<QPushButton>(ids.set);
    grid->addWidget(set, places[3].first, places[3].second);
    connect(set, &QPushButton::clicked, this, [this, group] { ApplyPosition(group); });
    for (std::size_t action = 0; action < kActionCodes.size(); ++action) {
        auto* button = MakeControl<QPushButton>(ids.actions[action]);
        grid->addWidget(button, places[action].first, places[action].second);
        // The code is captured by value, since the loop's index is gone by the time the button is
        // clicked.
        connect(button, &QPushButton::clicked, this,
                [this, group, code = kActionCodes[action]] { SendAction(code, group); });
        widgets.controls.push_back(button);
    }
    widgets.controls.push_back(set);
    connect(autoAdjust, &QPushButton::clicked, this,
            [this, group] { SendAction(kVgaAutoAdjust, group); });
    // With auto-default left on, Enter in an edit could press one of these buttons and send a
    // frame.
    for (QWidget* control : widgets.controls) {
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->setAutoDefault(false);
        }
    }
    return widgets;
}

// Load runs this again at each showing, which takes back a label that an earlier opening had put
// on a group.
void CBCGPVGAAutoDlg::ShowResourceTexts()
{
    const VgaAutoMemberInfo& info = m_form.Info();
    for (std::size_t group = 0; group < info.groups.size(); ++group) {
        const VgaGroupControls& ids = info.groups[group].controls;
        m_groups[group].label->setText(ResourceLabel(info, static_cast<int>(group)));
        for (std::size_t edit = 0; edit < 4; ++edit) {
            Control<QLabel>(ids.editLabels[edit])->setText(QLatin1String(kEditLabels[edit]));
        }
        Control<QPushButton>(ids.autoAdjust)->setText(QStringLiteral("Auto"));
        Control<QPushButton>(ids.set)->setText(QStringLiteral("Set"));
        for (std::size_t action = 0; action < kActionTexts.size(); ++action) {
            Control<QPushButton>(ids.actions[action])->setText(QLatin1String(kActionTexts[action]));
        }
    }
    Control<QPushButton>(IDOK)->setText(QStringLiteral("OK"));
    Control<QPushButton>(IDCANCEL)->setText(QStringLiteral("Cancel"));
}

// The texts go on in layers, each over the one before: resource texts, then the language's, then
// the opening's own group labels. Changing the order would let a general text cover a more
// specific one.
void CBCGPVGAAutoDlg::Load(const VgaAutoOpening& opening)
{
    m_opening = opening;
    const VgaAutoMemberInfo& info = m_form.Info();
    m_texts.SetLanguage(opening.language, this);
    ShowResourceTexts();
    const QString section = QStringLiteral("IDD%1").arg(info.languageSection);
    setWindowTitle(m_texts.GetLangString(section, QStringLiteral("Title")));
    for (const int id : info.textControls) {
        m_texts.SetControlText(id, section);
    }
    // A width of 70000 becomes 65535 and a negative one 0. Index 0 is the horizontal bound and
    // index 1 the vertical.
    const int most[2] = {std::clamp(opening.outputWidth, 0, kMostSpinBound),
                         std::clamp(opening.outputHeight, 0, kMostSpinBound)};
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        GroupWidgets& widgets = m_groups[group];
        // A list shorter than the groups, or an entry without a value, leaves the label as the
        // steps above set it.
        if (group < opening.labels.size() && opening.labels[group]) {
            widgets.label->setText(*opening.labels[group]);
        }
        for (std::size_t edit = 0; edit < 4; ++edit) {
            // HPos and HSize step within the width, VPos and VSize within the height.
            SizeEdit::SetRange(widgets.spins[edit], most[edit % 2]);
        }
        // A group past the end of the list counts as not usable and is greyed.
        const bool usable = group < opening.usable.size() && opening.usable[group];
        for (QWidget* control : widgets.controls) {
            control->setEnabled(usable);
        }
    }
    // Without positions the form keeps the texts it already has, and ShowEdits shows those.
    if (opening.positions != nullptr) {
        m_form.Load(*opening.positions);
    }
    ShowEdits();
}

void CBCGPVGAAutoDlg::Run(const VgaAutoOpening& opening)
{
    Load(opening);
    exec();
}

void CBCGPVGAAutoDlg::TakeEdits()
{
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        VgaAutoForm::GroupTexts texts;
        for (std::size_t edit = 0; edit < 4; ++edit) {
            texts[edit] = m_groups[group].edits[edit]->text();
        }
        m_form.SetTexts(static_cast<int>(group), texts);
    }
}

void CBCGPVGAAutoDlg::ShowEdits()
{
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        const VgaAutoForm::GroupTexts& texts = m_form.Texts(static_cast<int>(group));
        for (std::size_t edit = 0; edit < 4; ++edit) {
            SizeEdit::Show(m_groups[group].edits[edit], m_groups[group].spins[edit], texts[edit]);
        }
    }
}

// The edits of all groups go into the form before the frame is built, so the form works with what
// is typed now.
void CBCGPVGAAutoDlg::SendAction(int code, int group)
{
    TakeEdits();
    m_opening.link.SendFrameText(m_form.ActionFrame(code, group), m_texts);
}

// Without positions no frame is sent, but the typed texts have already been taken into the form.
void CBCGPVGAAutoDlg::ApplyPosition(int group)
{
    TakeEdits();
    if (m_opening.positions == nullptr) {
        return;
    }
    m_opening.link.SendFrameText(m_form.Apply(group, *m_opening.positions), m_texts);
}

// A channel without a group leaves the edits untouched. Otherwise all edits are rewritten from the
// form, so the form's texts replace typing that no button press has taken yet.
std::optional<VgaValues> CBCGPVGAAutoDlg::ShowReport(int channel, const VgaValues& values)
{
    const std::optional<int> group = m_form.ShowReport(channel, values);
    if (!group) {
        return std::nullopt;
    }
    ShowEdits();
    return m_form.Values(*group);
}
