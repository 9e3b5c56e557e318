/*
 * Builds two wizard pages: one that asks how many windows the wall starts with, and one that takes
 * each window's source, position and size by hand. Both constructors make their controls under
 * fixed numbers, and the base page calls Load once, at the first showing, to fill them from the
 * shared record. Following tells where Next leads from the entries as they stand. Store hands the
 * entries and the record to WindowPages and answers with the next page, or -1 to stay.
 */
#include "setup/dialogs/NavigationWindowPages.h"

#include "models/WizardRecord.h"
#include "setup/WindowPages.h"
#include "setup/WizardFlow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<const char*, 3> kCountTexts = {"One window", "Two windows", "Three windows"};

// Left, top, width and height edits of each window, by page.
constexpr std::array<std::array<int, 4>, 3> kEdits294 = {
    {{1068, 1069, 1070, 1083}, {1080, 1072, 1153, 1074}, {}}};
// The same number can mean different fields on the two pages: 1072 is the second window's top in
// the table above and its left in this one. An edit therefore has to be looked up through the
// page's own table.
constexpr std::array<std::array<int, 4>, 3> kEdits295 = {
    {{1068, 1069, 1070, 1083}, {1072, 1074, 1075, 1076}, {1084, 1085, 1077, 1078}}};

// Six labels a window: the window, its source, left, top, width, height.
constexpr std::array<std::array<int, 6>, 3> kLabels = {{{1154, 1155, 1156, 1157, 1158, 1159},
                                                        {1160, 1152, 1161, 1162, 1163, 1164},
                                                        {1165, 1166, 1167, 1168, 1169, 1170}}};
// Entry 0 is the heading, entry 1 the source and entries 2 to 5 the four fields, so field f takes
// label f + 2.
constexpr std::array<const char*, 6> kLabelTexts = {
    "Window %1", "Source:", "Left:", "Top:", "Width:", "Height:"};

// Any dialog other than kWindowsByHand2 gets the three-window table. The two-window table has only
// zeros in its third row, so it must not be read past the second window.
const std::array<std::array<int, 4>, 3>& EditsOf(int dialog)
{
    return dialog == WizardFlow::kWindowsByHand2 ? kEdits294 : kEdits295;
}

} // namespace

// `windows` may be 3 at most, the length of kButtons and kCountTexts.
CNavigationWindowNumDlg::CNavigationWindowNumDlg(int dialog, int windows, NavigationState& state)
    : NavigationPage(dialog, state)
{
    auto* layout = new QVBoxLayout(this);
    m_buttons = new QButtonGroup(this);
    for (int count = 1; count <= windows; ++count) {
        const auto index = static_cast<std::size_t>(count - 1);
        auto* button =
            MakeControl<QRadioButton>(kButtons[index], QLatin1String(kCountTexts[index]));
        // The count itself is the button's id in the group, so checkedId yields a count and
        // button(2) finds "Two windows".
        m_buttons->addButton(button, count);
        layout->addWidget(button);
    }
    layout->addStretch();
}

int CNavigationWindowNumDlg::Checked() const
{
    // QButtonGroup answers -1 when no button is checked, which becomes the count 0 here.
    return std::max(0, m_buttons->checkedId());
}

void CNavigationWindowNumDlg::Load()
{
    std::vector<int> texts;
    for (QAbstractButton* button : m_buttons->buttons())
        texts.push_back(kButtons[static_cast<std::size_t>(m_buttons->id(button) - 1)]);
    ApplyTexts(texts);
    // A stored count this page has no button for checks none.
    if (QAbstractButton* button =
            m_buttons->button(m_state.record.words[WizardRecord::kWindowCount]))
        button->setChecked(true);
}

int CNavigationWindowNumDlg::Store()
{
    return WindowPages::NextFromCount(m_state.record, Checked()).next;
}

int CNavigationWindowNumDlg::Following() const
{
    // Taken from the buttons rather than the record, so the answer follows a choice that has not
    // been stored yet. Without a choice the -1 makes nextId name this same page.
    const int count = Checked();
    if (count == 0)
        return -1;
    return WizardFlow::Next(Dialog(), {m_state.model, m_state.cardCount, count});
}

CNavigationWindowDlg::CNavigationWindowDlg(int dialog, int windows, const QStringList& sources,
                                           NavigationState& state)
    : NavigationPage(dialog, state), m_windows(windows)
{
    auto* grid = new QGridLayout(this);
    const auto& edits = EditsOf(dialog);
    for (int window = 0; window < windows; ++window) {
        const auto w = static_cast<std::size_t>(window);
        const auto& labels = kLabels[w];
        // Each window takes three grid rows: heading, source and fields. The second window starts
        // at row 3 and has its edits in row 5, columns 1, 3, 5 and 7, which is why the list above
        // them spans seven columns.
        const int row = 3 * window;
        grid->addWidget(
            MakeControl<QLabel>(labels[0], QString::fromLatin1(kLabelTexts[0]).arg(window + 1)),
            row, 0, 1, 4);
        grid->addWidget(MakeControl<QLabel>(labels[1], QLatin1String(kLabelTexts[1])), row + 1, 0);
        m_lists[w] = MakeControl<QComboBox>(kLists[w]);
        m_lists[w]->addItems(sources);
        grid->addWidget(m_lists[w], row + 1, 1, 1, 7);
        for (int field = 0; field < 4; ++field) {
            const auto f = static_cast<std::size_t>(field);
            auto* edit = MakeControl<QLineEdit>(edits[w][f], QStringLiteral("0"));
            // The validator still lets an empty edit or a lone minus sign stand while typing, so
            // Store checks again that each text is a number.
            edit->setValidator(
                new QIntValidator(-WindowPages::kMaxEntry, WindowPages::kMaxEntry, edit));
            // w and f are captured by value because the handler runs long after the loop has
            // ended. Text that does not read as a number leaves the held value alone.
            connect(edit, &QLineEdit::textChanged, this, [this, w, f](const QString& text) {
                bool ok = false;
                const int value = text.toInt(&ok);
                if (ok)
                    m_held[w][f] = value;
            });
            grid->addWidget(MakeControl<QLabel>(labels[f + 2], QLatin1String(kLabelTexts[f + 2])),
                            row + 2, 2 * field);
            grid->addWidget(edit, row + 2, 2 * field + 1);
        }
    }
    grid->setRowStretch(3 * windows, 1);
}

QLineEdit* CNavigationWindowDlg::Edit(int window, int field) const
{
    return Control<QLineEdit>(
        EditsOf(Dialog())[static_cast<std::size_t>(window)][static_cast<std::size_t>(field)]);
}

void CNavigationWindowDlg::Load()
{
    std::vector<int> texts;
    for (int window = 0; window < m_windows; ++window) {
        const auto& labels = kLabels[static_cast<std::size_t>(window)];
        texts.insert(texts.end(), labels.begin(), labels.end());
    }
    ApplyTexts(texts);
    for (int window = 0; window < m_windows; ++window) {
        const auto word = [&](int offset) {
            return m_state.record.words[static_cast<std::size_t>(WizardRecord::kFirstWindowRect +
                                                                 4 * window + offset)];
        };
        // The record keeps the left, top, right and bottom edges, the page shows a size: 100, 50,
        // 740, 530 appears as 100, 50, 640, 480. Setting the texts also brings m_held up to date
        // through textChanged.
        const std::array<int, 4> shown = {word(0), word(1), word(2) - word(0), word(3) - word(1)};
        for (int field = 0; field < 4; ++field)
            Edit(window, field)->setText(QString::number(shown[static_cast<std::size_t>(field)]));
        QComboBox* list = m_lists[static_cast<std::size_t>(window)];
        // Stored sources count from 1 and list rows from 0, so source 1 selects row 0 and a stored
        // 0 selects nothing.
        const int position =
            m_state.record
                .words[static_cast<std::size_t>(WizardRecord::kFirstWindowSource + window)] -
            1;
        // A stored source the list does not have selects nothing.
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
    }
}

int CNavigationWindowDlg::Store()
{
    std::array<WindowPages::PlacedWindow, 3> placed;
    bool numbers = true;
    for (int window = 0; window < m_windows; ++window) {
        const auto w = static_cast<std::size_t>(window);
        std::array<int, 4> values = {};
        // The loop runs through every edit before refusing, so all bad entries are put back and
        // the operator sees a single message.
        for (int field = 0; field < 4; ++field) {
            QLineEdit* edit = Edit(window, field);
            bool ok = false;
            values[static_cast<std::size_t>(field)] = edit->text().toInt(&ok);
            if (!ok) {
                // As the page held it before: an entry that is no number changes nothing.
                numbers = false;
                edit->setText(QString::number(m_held[w][static_cast<std::size_t>(field)]));
            }
        }
        placed[w] = {m_lists[w]->currentIndex(), values[0], values[1], values[2], values[3]};
    }
    if (!numbers) {
        ShowInformation(WindowPages::kNotANumberText);
        return -1;
    }
    // Copied before NextFromManual gets the record, so that LeaveWithSources can put it back when
    // the run's check declines the sources.
    const WizardSettings before = m_state.record;
    const WindowPages::Outcome outcome =
        WindowPages::NextFromManual(m_state.record, m_windows, placed);
    return LeaveWithSources(outcome, before, m_windows);
}

int CNavigationWindowDlg::Following() const
{
    // Leads on to saving whatever the entries hold; it is Store that refuses bad ones.
    return WizardFlow::kSave;
}
