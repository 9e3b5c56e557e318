/*
 * Edits the R, G and B values of screens, with one tab of cells per group, and sends each accepted
 * change to the device. m_colours holds the values, the sync settings and the rules, and m_values
 * the numbers the edits go back to. A changed edit reaches OnValueChanged, which asks m_colours
 * for a plan, gives up if it is refused or the link is unusable, and otherwise stores the change,
 * refreshes edits and pages and sends the plan's frame. m_showing keeps the dialog's own filling
 * of the edits from being taken for input.
 */
#include "fusion/dialogs/CBCGPSpliceColorGroupDlg.h"

#include "MessageBoxSeam.h"
#include "fusion/dialogs/CGridCtrlColorGroupDlg.h"
#include "link/transport/DeviceLink.h"
#include "screens/dialogs/SizeEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position here is the channel number used throughout: 0 for R, 1 for G, 2 for B.
constexpr std::array kChannelNames = {"R:", "G:", "B:"};
constexpr QSize kShownSize(760, 560);

} // namespace

// The initialisers dereference input.layout, so it must not be null; Run checks that before it
// builds the dialog.
CBCGPSpliceColorGroupDlg::CBCGPSpliceColorGroupDlg(const ColourGroupDialogInput& input,
                                                   QWidget* parent)
    : IdDialog(IDD, parent), m_input(input),
      m_colours(*input.layout, input.groups, input.groupCount, input.modelCode)
{
    m_texts.SetLanguage(m_input.language, this);
    auto* layout = new QVBoxLayout(this);
    m_tabs = MakeControl<QTabWidget>(IDC_TABS);
    const QString wallName =
        LanguageTextOr(m_texts, QStringLiteral("WallName"), QStringLiteral("Wall %1"));
    for (int group = 0; group < m_colours.GroupCount(); ++group) {
        // The page has no parent until addTab hands it to the tab widget, which then owns it;
        // m_pages serves to find it by group.
        auto* page = new CGridCtrlColorGroupDlg(group, m_input.language);
        page->Refresh(m_colours);
        m_pages.push_back(page);
        m_tabs->addTab(page, wallName.arg(group + 1));
        connect(page, &CGridCtrlColorGroupDlg::Clicked, this,
                &CBCGPSpliceColorGroupDlg::OnPageClicked);
    }
    layout->addWidget(m_tabs, 1);

    m_syncAll = MakeControl<QCheckBox>(IDC_SYNC_ALL, QStringLiteral("Sync All Screen Brightness"));
    m_syncGroup =
        MakeControl<QCheckBox>(IDC_SYNC_GROUP, QStringLiteral("Sync Current Group Brightness"));
    m_syncRgb = MakeControl<QCheckBox>(IDC_SYNC_RGB, QStringLiteral("Sync RGB"));
    auto* controls = new QGridLayout;
    controls->addWidget(m_syncAll, 0, 0, 1, 2);
    controls->addWidget(m_syncGroup, 0, 2, 1, 2);
    controls->addWidget(m_syncRgb, 0, 4, 1, 2);
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    for (std::size_t c = 0; c < m_edits.size(); ++c) {
        m_edits[c] = MakeControl<QLineEdit>(IDC_VALUES[c]);
        m_edits[c]->setValidator(digits);
        m_spins[c] = MakeControl<QSpinBox>(IDC_SPINS[c]);
        // Bound before textChanged is connected, so the starting 0 does not arrive in
        // OnValueChanged as a change.
        SizeEdit::Bind(m_edits[c], m_spins[c], m_colours.MaxValue(), QStringLiteral("0"));
        auto* pair = new QHBoxLayout;
        pair->addWidget(new QLabel(QLatin1String(kChannelNames[c])));
        pair->addWidget(m_edits[c], 1);
        pair->addWidget(m_spins[c]);
        controls->addLayout(pair, 1, int(c) * 2, 1, 2);
        connect(m_edits[c], &QLineEdit::textChanged, this, [this, c] { OnValueChanged(int(c)); });
        // An emptied edit shows its value again once the operator moves on.
        connect(m_edits[c], &QLineEdit::editingFinished, this, [this, c] {
            if (m_edits[c]->text().isEmpty()) {
                ShowValues(m_values, false);
            }
        });
    }
    layout->addLayout(controls);
    m_note = new QLabel(m_texts.GetLangString(QStringLiteral("MessageText"),
                                              QStringLiteral("ColorGroupCodeScreenText")));
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);
    layout->addWidget(MakeStandardButtons(true));
    // Room for a few rows and columns of the 150 x 130 cells.
    resize(kShownSize);

    setWindowTitle(m_texts.GetLangString(LanguageSection(), QStringLiteral("Title")));
    for (const int control : {IDC_SYNC_ALL, IDC_SYNC_GROUP, IDC_SYNC_RGB, IDOK, IDCANCEL}) {
        m_texts.SetControlText(control, LanguageSection());
    }

    // A group out of range moves to the nearest tab: 9 with four groups becomes 3.
    m_currentGroup = std::clamp(m_input.currentGroup, 0, m_colours.GroupCount() - 1);
    // The tab is selected before currentChanged is connected, so OnTabChanged does not run while
    // the dialog is being built.
    m_tabs->setCurrentIndex(m_currentGroup);
    ShowValues(ScreenValues(0), false);
    m_syncAll->setChecked(m_colours.SyncAll());
    m_syncGroup->setChecked(m_colours.SyncGroup());
    m_syncRgb->setChecked(m_colours.SyncRgb());
    m_syncGroup->setEnabled(!m_colours.SyncAll());
    ShowEnabling();
    connect(m_tabs, &QTabWidget::currentChanged, this, &CBCGPSpliceColorGroupDlg::OnTabChanged);
    for (QCheckBox* box : {m_syncAll, m_syncGroup, m_syncRgb}) {
        connect(box, &QCheckBox::clicked, this, &CBCGPSpliceColorGroupDlg::OnSyncClicked);
    }
}

CBCGPSpliceColorGroupDlg::~CBCGPSpliceColorGroupDlg() = default;

CGridCtrlColorGroupDlg* CBCGPSpliceColorGroupDlg::Page(int group) const
{
    return group >= 0 && group < int(m_pages.size()) ? m_pages[std::size_t(group)] : nullptr;
}

ScreenColourGroups::Edit CBCGPSpliceColorGroupDlg::EditOf(int channel, int value) const
{
    const CGridCtrlColorGroupDlg* page = Page(m_currentGroup);
    // Without a selected screen the last field is false, and the rules in m_colours decide whether
    // the syncs still give the change a target.
    return {channel, value, m_currentGroup, page != nullptr ? page->SelectedScreen() : 0,
            page != nullptr && page->HasSelection()};
}

std::array<int, 3> CBCGPSpliceColorGroupDlg::ScreenValues(int screen) const
{
    return {m_colours.Value(m_currentGroup, screen, 0), m_colours.Value(m_currentGroup, screen, 1),
            m_colours.Value(m_currentGroup, screen, 2)};
}

bool CBCGPSpliceColorGroupDlg::Addressable() const
{
    // Plans a trial edit, which neither stores nor sends anything. Only the GroupCodeScreen
    // refusal counts; a refusal for another reason still leaves the screen addressable.
    return m_colours.PlanOf(EditOf(0, 0)).refusal != ScreenColourGroups::Refusal::GroupCodeScreen;
}

// Without runRules the values become the new m_values and the edits' signals are ignored. With it
// m_values keeps the old numbers, so OnValueChanged sees the differences: from 10, 20, 30 to 10,
// 25, 30 with no sync on, only G is handled as a change.
void CBCGPSpliceColorGroupDlg::ShowValues(const std::array<int, 3>& values, bool runRules)
{
    m_showing = !runRules;
    for (std::size_t c = 0; c < m_edits.size(); ++c) {
        if (!runRules) {
            m_values[c] = values[c];
        }
        SizeEdit::Show(m_edits[c], m_spins[c], QString::number(values[c]));
    }
    // A plain reset is enough: a nested call comes only from OnValueChanged in a pass with
    // runRules, where the flag was false already.
    m_showing = false;
}

void CBCGPSpliceColorGroupDlg::RefreshPages()
{
    for (CGridCtrlColorGroupDlg* page : m_pages) {
        page->Refresh(m_colours);
    }
}

void CBCGPSpliceColorGroupDlg::OnValueChanged(int channel)
{
    QLineEdit* edit = m_edits[std::size_t(channel)];
    const QString text = edit->text();
    // An empty edit is left alone so that the operator can clear it and type a new number.
    if (m_showing || text.isEmpty()) {
        return;
    }
    bool number = false;
    const int value = text.toInt(&number);
    // The same number in another spelling, such as 007 for 7, is no change: the text stays as
    // typed and nothing is sent.
    if (number && value == m_values[std::size_t(channel)]) {
        SizeEdit::Show(edit, m_spins[std::size_t(channel)], text);
        return;
    }
    // The validator admits digits of any length, so toInt fails on a number too large for int,
    // such as 99999999999; the plan is then asked for -1.
    const ScreenColourGroups::Edit change = EditOf(channel, number ? value : -1);
    // The plan is made before Store, so a refusal or an unusable link leaves m_colours as it was.
    const ScreenColourGroups::Plan plan = m_colours.PlanOf(change);
    const auto putBack = [this] {
        ShowValues(m_values, false);
    };
    if (plan.refusal == ScreenColourGroups::Refusal::GroupCodeScreen) {
        putBack();
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("ColorGroupCodeScreenText"));
        return;
    }
    if (plan.refusal != ScreenColourGroups::Refusal::None) {
        putBack();
        return;
    }
    if (!m_input.link.IsUsable()) {
        // Nothing changes that the device would not hold.
        putBack();
        // Only a link that exists but is not open brings up the message; in the other unusable
        // cases the old value returns silently.
        if (m_input.link.link != nullptr && !m_input.link.link->IsOpen()) {
            m_input.link.ShowLinkDown(m_texts);
        }
        return;
    }
    m_colours.Store(change);
    std::array<int, 3> shown = m_values;
    shown[std::size_t(channel)] = value;
    // Under Sync RGB a change of R is shown in all three edits: 40 gives 40, 40, 40. G and B are
    // disabled meanwhile, so R is the one to type in.
    if (channel == 0 && m_colours.SyncRgb()) {
        shown = {value, value, value};
    }
    ShowValues(shown, false);
    // Every page is refreshed, not just the current one, since Sync All can carry a change beyond
    // the current group.
    RefreshPages();
    m_input.link.SendFrameTextQuiet(plan.frame);
}

void CBCGPSpliceColorGroupDlg::OnPageClicked()
{
    const CGridCtrlColorGroupDlg* page = Page(m_currentGroup);
    if (page != nullptr && page->HasSelection()) {
        // The clicked screen's values go through the edits' rules under the syncs in force; a
        // screen that cannot be set is only shown.
        ShowValues(ScreenValues(page->SelectedScreen()), Addressable());
    }
    ShowEnabling();
}

void CBCGPSpliceColorGroupDlg::OnTabChanged(int index)
{
    // The clamp also takes the -1 that a tab widget reports when it has no current tab.
    m_currentGroup = std::clamp(index, 0, m_colours.GroupCount() - 1);
    CGridCtrlColorGroupDlg* page = Page(m_currentGroup);
    if (page != nullptr) {
        page->Refresh(m_colours);
    }
    // Changing the tab only shows values; unlike a click on a cell it does not run the edits'
    // rules.
    ShowValues(ScreenValues(page != nullptr ? page->SelectedScreen() : 0), false);
    ShowEnabling();
}

void CBCGPSpliceColorGroupDlg::OnSyncClicked()
{
    // The syncs only set how later edits and clicks are handled; ticking a box sends nothing by
    // itself.
    m_colours.SetSyncAll(m_syncAll->isChecked());
    m_colours.SetSyncGroup(m_syncGroup->isChecked());
    m_colours.SetSyncRgb(m_syncRgb->isChecked());
    m_syncGroup->setEnabled(!m_colours.SyncAll());
    ShowEnabling();
}

void CBCGPSpliceColorGroupDlg::ShowEnabling()
{
    const CGridCtrlColorGroupDlg* page = Page(m_currentGroup);
    const bool selected = page != nullptr && page->HasSelection();
    const bool addressable = Addressable();
    // An edit needs a target, which is either a sync that names the screens or a selected cell,
    // and the screen must be addressable. With Sync Group and Sync RGB on and no cell selected, R
    // alone is enabled.
    const bool target = (m_colours.SyncAll() || m_colours.SyncGroup() || selected) && addressable;
    for (std::size_t c = 0; c < m_edits.size(); ++c) {
        const bool on = target && (c == 0 || !m_colours.SyncRgb());
        m_edits[c]->setEnabled(on);
        m_spins[c]->setEnabled(on);
    }
    m_note->setVisible(!addressable);
}

void CBCGPSpliceColorGroupDlg::Run(const ColourGroupDialogInput& input, QWidget* parent)
{
    if (input.layout == nullptr) {
        return;
    }
    CBCGPSpliceColorGroupDlg dialog(input, parent);
    // The result is not looked at: accepted changes were sent as they were made, whether OK or
    // Cancel ends the dialog.
    dialog.exec();
}
