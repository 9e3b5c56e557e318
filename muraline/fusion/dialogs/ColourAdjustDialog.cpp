/*
 * Holds the operator's channel values in edits and sends them to the device on Apply. Three sets
 * of values live side by side: the edits as typed, m_table with a column per ID, and m_applied as
 * the base for finding changes. A change of an edit runs through OnValueChanged, which limits it,
 * moves the spin along and carries it to synced channels. Closing the dialog by accept or reject
 * packs all three sets into the answer that Run returns.
 */
#include "fusion/dialogs/ColourAdjustDialog.h"

#include "DecimalText.h"
#include "fusion/dialogs/CBCGPSetColor707Dlg.h"
#include "fusion/dialogs/CBCGPSetColor711Dlg.h"
#include "fusion/dialogs/CBCGPSetColorDlg.h"
#include "fusion/dialogs/CBCGPSetColorTemperatureDlg.h"
#include "link/transport/DeviceLink.h"
#include "screens/dialogs/SizeEdit.h"
#include "settings/ColourFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace {

// For this model code ApplyChanges sends one long frame instead of a sequence of short ones.
constexpr int kModel301 = 10;
// The device takes one short frame of a sequence every 200 ms.
constexpr int kPauseMs = 200;

} // namespace

ColourAdjustDialog::ColourAdjustDialog(ColourDialogKind kind, const ColourDialogInput& input,
                                       QWidget* parent)
    : IdDialog(ColourFormOf(kind).resource, parent), m_form(ColourFormOf(kind)), m_input(input),
      m_table(input.table)
{
    // The kind given by the constructor replaces the one in the input, so the stored input agrees
    // with m_form.
    m_input.kind = kind;
    // Comes first because the texts and values below go into the controls it makes.
    Build();
    m_texts.SetLanguage(m_input.language, this);
    setWindowTitle(m_texts.GetLangString(LanguageSection(), QStringLiteral("Title")));
    for (const int control : m_form.textControls) {
        m_texts.SetControlText(control, LanguageSection());
    }
    ShowColumn();
    // Taken from the edits and not from the table, since OnValueChanged may have limited a value
    // on its way in. With a span of 100, a table value of 150 is shown as 100 and also counts as
    // applied as 100.
    m_applied = Values();
    // The Sync boxes are ticked by setChecked, which does not emit clicked, so the locked state
    // has to be set here once.
    ShowSync();
}

// Edits and spins are appended group by group but later looked up by channel number. The form's
// groups must therefore cover the channels in rising order from 0, without gaps.
void ColourAdjustDialog::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    if (m_form.HasIdSelector()) {
        auto* row = new QHBoxLayout;
        row->addWidget(MakeControl<QLabel>(m_form.idLabelId, QStringLiteral("ID:")));
        m_id = MakeControl<QComboBox>(IDC_ID);
        m_id->addItems({QStringLiteral("1"), QStringLiteral("2")});
        row->addWidget(m_id, 1);
        layout->addLayout(row);
        // Connected after the items are added: filling an empty combo box selects its first item,
        // and OnIdChanged would then read edits that do not exist yet.
        connect(m_id, &QComboBox::currentIndexChanged, this, &ColourAdjustDialog::OnIdChanged);
    }
    for (const ColourChannelGroup& group : m_form.groups) {
        // A group without a box identifier gets a plain widget; adding it to the layout below
        // gives it its parent.
        QWidget* box = group.boxId != 0 ? static_cast<QWidget*>(MakeControl<QGroupBox>(
                                              group.boxId, QLatin1String(group.boxText)))
                                        : new QWidget;
        auto* grid = new QGridLayout(box);
        for (int c = group.first; c < group.first + group.count; ++c) {
            const ColourChannel& channel = m_form.channels[std::size_t(c)];
            auto* edit = MakeControl<QLineEdit>(channel.editId);
            edit->setValidator(digits);
            auto* spin = MakeControl<QSpinBox>(channel.spinId);
            SizeEdit::Bind(edit, spin, channel.most, QStringLiteral("0"));
            const int row = c - group.first;
            grid->addWidget(MakeControl<QLabel>(channel.labelId, QLatin1String(channel.label)), row,
                            0);
            grid->addWidget(edit, row, 1);
            grid->addWidget(spin, row, 2);
            m_edits.push_back(edit);
            m_spins.push_back(spin);
            connect(edit, &QLineEdit::textChanged, this, [this, c] { OnValueChanged(c); });
        }
        QCheckBox* sync = nullptr;
        if (group.syncId != 0) {
            sync = MakeControl<QCheckBox>(group.syncId, QStringLiteral("Sync"));
            // Taken before the push below, so it is the number of this group. A group for which
            // the input has no entry starts unticked.
            const std::size_t index = m_syncs.size();
            sync->setChecked(index < m_input.syncs.size() && m_input.syncs[index]);
            grid->addWidget(sync, group.count, 0, 1, 3);
            connect(sync, &QCheckBox::clicked, this, &ColourAdjustDialog::ShowSync);
        }
        // Null is stored as well, which keeps the positions in m_syncs equal to those in
        // m_form.groups.
        m_syncs.push_back(sync);
        layout->addWidget(box);
    }
    auto* buttons = MakeStandardButtons(true);
    auto* defaults = MakeControl<QPushButton>(IDC_DEFAULT, QStringLiteral("Default"));
    auto* apply = MakeControl<QPushButton>(IDC_APPLY, QStringLiteral("Apply"));
    for (QPushButton* button : {defaults, apply}) {
        // Push buttons in a dialog are auto-default, so Enter could otherwise press Default or
        // Apply while one has the focus.
        button->setAutoDefault(false);
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    }
    // Only fills the edits; the device gets the defaults with the next Apply.
    connect(defaults, &QPushButton::clicked, this, [this] {
        for (int c = 0; c < m_form.ChannelCount(); ++c) {
            m_edits[std::size_t(c)]->setText(
                QString::number(m_form.channels[std::size_t(c)].defaultValue));
        }
    });
    connect(apply, &QPushButton::clicked, this, &ColourAdjustDialog::Apply);
    layout->addWidget(buttons);
}

// Runs for typed changes and for texts set by code alike. With a span of 100, typing 150 sets
// "100", which calls this again; that second pass moves the spin and serves the synced channels.
void ColourAdjustDialog::OnValueChanged(int channel)
{
    QLineEdit* edit = m_edits[std::size_t(channel)];
    const int most = m_form.channels[std::size_t(channel)].most;
    if (DecimalText::Leading(edit->text()) > most) {
        edit->setText(QString::number(most));
        return; // the held value comes back here as a change of its own
    }
    SizeEdit::Show(edit, m_spins[std::size_t(channel)], edit->text());
    for (std::size_t g = 0; g < m_form.groups.size(); ++g) {
        const ColourChannelGroup& group = m_form.groups[g];
        // Only the first channel of a group drives the others. Each text set here comes back to
        // this method for its own channel, is held to that channel's span, and goes no further
        // because that channel leads no group.
        if (group.first == channel && m_syncs[g] != nullptr && m_syncs[g]->isChecked()) {
            for (int c = group.first + 1; c < group.first + group.count; ++c) {
                m_edits[std::size_t(c)]->setText(edit->text());
            }
        }
    }
}

// Locks all but the first channel of a group while its Sync box is ticked. Ticking copies nothing
// by itself; the others follow from the first channel's next change.
void ColourAdjustDialog::ShowSync()
{
    for (std::size_t g = 0; g < m_form.groups.size(); ++g) {
        const ColourChannelGroup& group = m_form.groups[g];
        const bool free = m_syncs[g] == nullptr || !m_syncs[g]->isChecked();
        for (int c = group.first + 1; c < group.first + group.count; ++c) {
            m_edits[std::size_t(c)]->setEnabled(free);
            m_spins[std::size_t(c)]->setEnabled(free);
        }
    }
}

// Keeps what was typed for the ID being left, even if it was never applied. The edits must be
// stored before m_idIndex moves, or they would land in the new ID's column. Going from ID 1 to ID
// 2 writes column 0 and then shows column 1.
void ColourAdjustDialog::OnIdChanged(int index)
{
    // A combo box reports -1 when nothing is selected, which would index outside the table.
    if (index != 0 && index != 1) {
        return;
    }
    const std::array<int, kColourMaxChannels> values = Values();
    for (int c = 0; c < m_form.ChannelCount(); ++c) {
        m_table[std::size_t(c)][std::size_t(m_idIndex)] = values[std::size_t(c)];
    }
    m_idIndex = index;
    ShowColumn();
}

// Writes the channels in rising order. In a synced group the first channel's change is copied to
// the others, whose own table values then replace it.
void ColourAdjustDialog::ShowColumn()
{
    for (int c = 0; c < m_form.ChannelCount(); ++c) {
        m_edits[std::size_t(c)]->setText(
            QString::number(m_table[std::size_t(c)][std::size_t(m_idIndex)]));
    }
}

// Entries beyond the form's channel count stay 0.
std::array<int, kColourMaxChannels> ColourAdjustDialog::Values() const
{
    std::array<int, kColourMaxChannels> values = {};
    for (int c = 0; c < m_form.ChannelCount(); ++c) {
        values[std::size_t(c)] = DecimalText::Leading(m_edits[std::size_t(c)]->text());
    }
    return values;
}

// Asked before a value is marked as applied, so a refused Apply leaves m_applied and m_table as
// they were. With no link at all the answer is false, without a message.
bool ColourAdjustDialog::CanSend() const
{
    if (m_input.link.IsUsable()) {
        return true;
    }
    // An open link whose sends are held back says nothing, as every send on it; a closed one
    // says why.
    if (m_input.link.link != nullptr && !m_input.link.link->IsOpen()) {
        m_input.link.ShowLinkDown(m_texts);
    }
    return false;
}

// The pause is passed on only to the opener's send; the direct way over the link does not use it.
void ColourAdjustDialog::Send(const QString& frame, int pauseAfterMs) const
{
    if (m_input.send) {
        m_input.send(frame, pauseAfterMs);
    } else {
        m_input.link.SendFrameTextQuiet(frame);
    }
}

void ColourAdjustDialog::Apply()
{
    if (m_form.kind == ColourDialogKind::Colour) {
        ApplyChanges();
    } else {
        ApplyTable();
    }
}

void ColourAdjustDialog::ApplyChanges()
{
    const std::array<int, kColourMaxChannels> values = Values();
    if (m_input.modelCode == kModel301) {
        // The long frame carries every value: once it is out, the device holds them all.
        if (CanSend()) {
            Send(ColourFrames::Long301Frame(values), 0);
            for (int c = 0; c < m_form.ChannelCount(); ++c) {
                m_applied[std::size_t(c)] = m_form.Held(c, values[std::size_t(c)]);
            }
        }
        return;
    }
    const std::vector<ColourFrames::Step> steps = ColourFrames::ShortSteps(m_applied, values);
    // The steps are looked at first, so an Apply without changes stays silent even when the link
    // is down.
    if (steps.empty() || !CanSend()) {
        return;
    }
    for (const ColourFrames::Step& step : steps) {
        Send(step.frame, kPauseMs);
        // Marks just the channels this step carried; the next Apply compares against these values.
        for (const int c : step.channels) {
            m_applied[std::size_t(c)] = m_form.Held(c, values[std::size_t(c)]);
        }
    }
}

// Sends the whole column of the chosen ID, changed or not, and leaves m_applied alone. The other
// ID's column is neither sent nor altered.
void ColourAdjustDialog::ApplyTable()
{
    if (!CanSend()) {
        return;
    }
    const std::array<int, kColourMaxChannels> values = Values();
    for (int c = 0; c < m_form.ChannelCount(); ++c) {
        m_table[std::size_t(c)][std::size_t(m_idIndex)] = m_form.Held(c, values[std::size_t(c)]);
    }
    Send(ColourFrames::IdFrame(m_form.kind, m_idIndex, values), 0);
}

// The table may lack edits of the chosen ID that were never applied, so the edits are handed over
// separately beside it.
void ColourAdjustDialog::Finish(bool accepted)
{
    m_answer.accepted = accepted;
    m_answer.idIndex = m_idIndex;
    m_answer.table = m_table;
    m_answer.edits = Values();
    m_answer.applied = m_applied;
}

void ColourAdjustDialog::accept()
{
    Finish(true);
    IdDialog::accept();
}

// QDialog also brings Escape and the closing of the window here, so the answer is filled on those
// ways out too.
void ColourAdjustDialog::reject()
{
    Finish(false);
    IdDialog::reject();
}

ColourDialogAnswer ColourAdjustDialog::Run(const ColourDialogInput& input, QWidget* parent)
{
    std::unique_ptr<ColourAdjustDialog> dialog;
    switch (input.kind) {
    case ColourDialogKind::Colour711:
        dialog = std::make_unique<CBCGPSetColor711Dlg>(input, parent);
        break;
    case ColourDialogKind::Colour707:
        dialog = std::make_unique<CBCGPSetColor707Dlg>(input, parent);
        break;
    case ColourDialogKind::Temperature:
        dialog = std::make_unique<CBCGPSetColorTemperatureDlg>(input, parent);
        break;
    default:
        dialog = std::make_unique<CBCGPSetColorDlg>(input, parent);
        break;
    }
    dialog->exec();
    // The answer is copied into the return value before the dialog is destroyed.
    return dialog->Answer();
}
