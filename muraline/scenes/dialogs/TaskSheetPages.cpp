/*
 * Builds the wizard pages on which an operator edits one scheduled task. Each constructor creates
 * its controls under numeric ids, fills them from the page's own part of the shared TaskSheetForms
 * and applies the language texts. When the operator moves on, validatePage has Collect write the
 * controls back and then lets the forms decide whether the page may be left, while nextId asks the
 * same forms which page follows. The pages hold the forms by reference, so the forms must outlive
 * them.
 */
#include "scenes/dialogs/TaskSheetPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The combo gets this many entries whatever the language file holds, because its index is itself
// the repeat rule stored in the form.
constexpr int kRepeatRules = 8;

// The label of each date and time edit, and its fallback text.
constexpr std::array<std::pair<int, const char*>, 6> kDateTimeLabels = {{{1154, "Year:"},
                                                                         {1155, "Month:"},
                                                                         {1156, "Day:"},
                                                                         {1157, "Hour:"},
                                                                         {1158, "Minute:"},
                                                                         {1159, "Second:"}}};
// In the order of kWeekdayBoxes and of the form's weekdays, since one index serves all three.
constexpr std::array<const char*, 7> kWeekdayTexts = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
// Parallel to kTypeButtons: entry k belongs to task type k + 1.
constexpr std::array<const char*, 4> kTypeTexts = {"User Mode", "Window Source", "Scene File",
                                                   "Brightness"};

void SetRange(QSpinBox* spin, TaskTimeForm::Range range)
{
    spin->setRange(range.lowest, range.highest);
}

} // namespace

TaskSheetPage::TaskSheetPage(TaskPage page, TaskSheetForms& forms, int language)
    : IdWizardPage(int(page), language), m_forms(forms), m_page(page)
{}

// The route is not fixed: it is worked out from the forms at each call, so a form value that
// steers it must be stored before the wizard asks.
int TaskSheetPage::nextId() const
{
    return m_forms.NextPage(m_page);
}

bool TaskSheetPage::validatePage()
{
    // Comes first because MayLeave judges the form, not the controls; the other way round it would
    // judge the values from before the edit.
    Collect();
    return m_forms.MayLeave(m_page);
}

CTaskTimeDlg::CTaskTimeDlg(TaskSheetForms& forms, int language)
    : TaskSheetPage(kPageTime, forms, language)
{
    const TaskTimeForm& form = m_forms.time;
    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeControl<QLabel>(1160, QStringLiteral("Repeat:")), 0, 0);
    m_rule = MakeControl<QComboBox>(IDC_RULE);
    const QString section = LanguageSection();
    // The language section says how many rule names it holds. With 6 named, entries 7 and 8 are
    // added blank, so that the index still equals the rule.
    const int named = std::clamp(Texts().GetLangInt(1, section), 0, kRepeatRules);
    for (int i = 1; i <= kRepeatRules; ++i) {
        m_rule->addItem(i <= named
                            ? Texts().GetLangString(section, QStringLiteral("Param1_%1").arg(i))
                            : QString());
    }
    layout->addWidget(m_rule, 0, 1, 1, 3);
    for (int field = 0; field < TaskTimeForm::kDateTimeFields; ++field) {
        const auto [labelId, labelText] = kDateTimeLabels[field];
        m_dateTime[field] = MakeControl<QSpinBox>(kDateTimeEdits[field]);
        // The range has to be set before the value: a spin box starts with 0 to 99 and would cut a
        // year such as 2024 to 99.
        SetRange(m_dateTime[field], TaskTimeForm::RangeOf(static_cast<TaskTimeForm::Field>(field)));
        // An empty or non-numeric text reads as 0, which the spin box raises to the lowest value
        // of the range if that is higher.
        m_dateTime[field]->setValue(form.dateTimeTexts[field].toInt());
        // The date fills the left half and the time the right. Minute, field 4, lands in row 1 + 4
        // % 3 = 2, with its label in column 2 and its edit in column 3.
        const int row = 1 + field % 3;
        const int column = field < 3 ? 0 : 2;
        layout->addWidget(MakeControl<QLabel>(labelId, QLatin1String(labelText)), row, column);
        layout->addWidget(m_dateTime[field], row, column + 1);
    }
    layout->addWidget(MakeControl<QLabel>(1152, QStringLiteral("Cycle:")), 4, 0);
    m_duration = MakeControl<QSpinBox>(IDC_DURATION);
    SetRange(m_duration, TaskTimeForm::RangeOf(TaskTimeForm::kDuration));
    m_duration->setValue(form.durationText.toInt());
    layout->addWidget(m_duration, 4, 1);
    m_unit = MakeControl<QLabel>(IDC_UNIT, QStringLiteral(" "));
    layout->addWidget(m_unit, 4, 2);
    auto* days = new QHBoxLayout;
    for (std::size_t day = 0; day < kWeekdayBoxes.size(); ++day) {
        m_weekdays[day] =
            MakeControl<QCheckBox>(kWeekdayBoxes[day], QLatin1String(kWeekdayTexts[day]));
        m_weekdays[day]->setChecked(form.weekdays[day]);
        days->addWidget(m_weekdays[day]);
    }
    layout->addLayout(days, 5, 0, 1, 4);

    // The unit label is missing from these ids because ApplyRule gives it its text.
    ApplyTexts(
        {1160, 1154, 1155, 1156, 1157, 1158, 1159, 1152, 1059, 1074, 1091, 1094, 1191, 1192, 1203});
    m_rule->setCurrentIndex(form.repeatRule);
    // Called directly because the signal is connected only afterwards. Even a connected signal
    // would stay silent for rule 0, at which the combo already stands once it has items.
    ApplyRule(form.repeatRule);
    connect(m_rule, &QComboBox::currentIndexChanged, this, &CTaskTimeDlg::ApplyRule);
}

// Only enables or disables: the values of controls the rule does not use are kept, so switching to
// another rule and back loses nothing.
void CTaskTimeDlg::ApplyRule(int rule)
{
    const TaskTimeForm::ControlStates states = TaskTimeForm::StatesFor(rule);
    for (int field = 0; field < TaskTimeForm::kDateTimeFields; ++field) {
        m_dateTime[field]->setEnabled(states.dateTime[field]);
    }
    for (QCheckBox* day : m_weekdays) {
        day->setEnabled(states.weekdays);
    }
    m_duration->setEnabled(states.duration);
    m_unit->setText(states.unitKey.isEmpty()
                        ? QStringLiteral(" ")
                        : Texts().GetLangString(LanguageSection(), states.unitKey));
}

// Stores the disabled controls' values as well, so which of them count is left to the form and its
// rule.
void CTaskTimeDlg::Collect()
{
    TaskTimeForm& form = m_forms.time;
    form.repeatRule = m_rule->currentIndex();
    for (int field = 0; field < TaskTimeForm::kDateTimeFields; ++field) {
        form.dateTimeTexts[field] = m_dateTime[field]->cleanText();
    }
    form.durationText = m_duration->cleanText();
    for (std::size_t day = 0; day < m_weekdays.size(); ++day) {
        form.weekdays[day] = m_weekdays[day]->isChecked();
    }
}

bool CTaskTimeDlg::validatePage()
{
    // The base call has already run Collect, so RefusedField below looks at the values now on the
    // screen.
    if (TaskSheetPage::validatePage()) {
        return true;
    }
    // No message: the operator stays on the page at the value that keeps it back.
    const std::optional<TaskTimeForm::Field> refused = m_forms.time.RefusedField();
    // The date and time fields come first in the enum, so their value doubles as the index into
    // m_dateTime. If no field is named, none of the branches applies and the focus stays where it
    // is.
    if (refused && *refused < TaskTimeForm::kDateTimeFields) {
        m_dateTime[*refused]->setFocus();
    } else if (refused == TaskTimeForm::kDuration) {
        m_duration->setFocus();
    } else if (refused == TaskTimeForm::kWeekdays) {
        m_weekdays[0]->setFocus();
    }
    return false;
}

CTaskModeDlg::CTaskModeDlg(TaskSheetForms& forms, int language)
    : TaskSheetPage(kPageTaskType, forms, language), m_types(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (std::size_t k = 0; k < kTypeButtons.size(); ++k) {
        auto* button = MakeControl<QRadioButton>(kTypeButtons[k], QLatin1String(kTypeTexts[k]));
        // The button id is the task type itself: the third button, k = 2, gets id 3. Collect can
        // therefore store checkedId unchanged.
        m_types->addButton(button, static_cast<int>(k) + 1);
        layout->addWidget(button);
    }
    ApplyTexts({1058, 1059, 1060, 1061});
    // There is no button for a type outside 1 to 4; the page then opens with none checked.
    if (QAbstractButton* checked = m_types->button(m_forms.mode.taskType)) {
        checked->setChecked(true);
    }
    // The next page follows the type chosen, so the sheet asks again as soon as it changes.
    connect(m_types, &QButtonGroup::idClicked, this,
            [this](int type) { m_forms.mode.taskType = type; });
}

void CTaskModeDlg::Collect()
{
    // Gives -1 while no button is checked.
    m_forms.mode.taskType = m_types->checkedId();
}

CTaskUseModeDlg::CTaskUseModeDlg(TaskSheetForms& forms, int language)
    : TaskSheetPage(kPageUserMode, forms, language)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeControl<QLabel>(1154, QStringLiteral("User Mode:")));
    m_mode = MakeControl<QComboBox>(IDC_MODE);
    m_mode->addItems(m_forms.userMode.ComboNames());
    // The items must be in the combo first, as an index cannot be selected in an empty one. The
    // same index goes back into the form.
    m_mode->setCurrentIndex(m_forms.userMode.modeIndex);
    layout->addWidget(m_mode, 1);
    ApplyTexts({1154});
}

void CTaskUseModeDlg::Collect()
{
    m_forms.userMode.modeIndex = m_mode->currentIndex();
}

CTaskFileDlg::CTaskFileDlg(TaskSheetForms& forms, int language, const QString& modelFolder)
    : TaskSheetPage(kPageFile, forms, language), m_modelFolder(modelFolder)
{
    // Comes before the path is read below, so that the edit shows the default if the form has
    // taken it.
    m_forms.file.SetDefault(modelFolder);
    auto* layout = new QVBoxLayout(this);
    auto* group = MakeControl<QGroupBox>(1154, QStringLiteral("Scene File"));
    auto* row = new QHBoxLayout(group);
    m_path = MakeControl<QLineEdit>(IDC_PATH);
    // The edit only displays the path. Browse changes the edit and the form together, which is why
    // this page has nothing to collect.
    m_path->setEnabled(false);
    m_path->setText(m_forms.file.filePath);
    row->addWidget(m_path, 1);
    auto* browse = MakeControl<QPushButton>(IDC_BROWSE, QStringLiteral("Browse..."));
    row->addWidget(browse);
    layout->addWidget(group);
    ApplyTexts({1154, IDC_BROWSE});
    connect(browse, &QPushButton::clicked, this, &CTaskFileDlg::Browse);
}

void CTaskFileDlg::Browse()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), m_modelFolder + QStringLiteral("/Config"),
                                     QStringLiteral("Backup data file(*.ini)"));
    // The file dialog returns an empty path on Cancel; the earlier choice then stays in both the
    // form and the edit.
    if (path.isEmpty()) {
        return;
    }
    m_forms.file.filePath = path;
    m_path->setText(path);
}

CTaskBrightDlg::CTaskBrightDlg(TaskSheetForms& forms, int language)
    : TaskSheetPage(kPageBrightness, forms, language)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeControl<QLabel>(1154, QStringLiteral("Brightness:")));
    m_bright = MakeControl<QSpinBox>(IDC_BRIGHT);
    // The range of one byte, which is the room brightness has in a device's task record.
    m_bright->setRange(0, 255);
    // When the form's text yields no brightness, the default of a new ScheduleTask is shown.
    m_bright->setValue(m_forms.bright.Brightness().value_or(ScheduleTask{}.Brightness));
    layout->addWidget(m_bright, 1);
    ApplyTexts({1154});
}

void CTaskBrightDlg::Collect()
{
    m_forms.bright.brightText = m_bright->cleanText();
}

CTaskWindowDlg::CTaskWindowDlg(TaskPage page, TaskSheetForms& forms, int language)
    : TaskSheetPage(page, forms, language)
{
    TaskWindowForm& form = m_forms.window;
    // Kept in the shared form because Collect loops over the same count. It must not exceed 6, the
    // size of kWindows and of the control arrays.
    form.windowCount = WindowCountOf(page);
    auto* layout = new QGridLayout(this);
    std::vector<int> texts;
    for (int j = 0; j < form.windowCount; ++j) {
        const WindowControls& ids = kWindows[j];
        m_checks[j] = MakeControl<QCheckBox>(ids.check, QStringLiteral("Window %1").arg(j + 1));
        m_checks[j]->setChecked(form.enabled[j]);
        m_combos[j] = MakeControl<QComboBox>(ids.combo);
        m_combos[j]->addItems(form.sources);
        m_combos[j]->setCurrentIndex(form.source[j]);
        // Set by hand because toggled reports only later changes, and is connected further down.
        m_combos[j]->setEnabled(form.enabled[j]);
        // Two windows share a band of two rows. Window 4, j = 3, has its box at row 2, column 2,
        // with the label and combo below it in row 3, columns 2 and 3.
        const int row = (j / 2) * 2;
        const int column = (j % 2) * 2;
        layout->addWidget(m_checks[j], row, column, 1, 2);
        layout->addWidget(MakeControl<QLabel>(ids.label, QStringLiteral("Source:")), row + 1,
                          column);
        layout->addWidget(m_combos[j], row + 1, column + 1);
        connect(m_checks[j], &QCheckBox::toggled, m_combos[j], &QComboBox::setEnabled);
        texts.push_back(ids.check);
        texts.push_back(ids.label);
    }
    ApplyTexts(texts);
}

// The source of an unchecked window is stored too, so the choice is still there when the window is
// checked again.
void CTaskWindowDlg::Collect()
{
    TaskWindowForm& form = m_forms.window;
    for (int j = 0; j < form.windowCount; ++j) {
        form.enabled[j] = m_checks[j]->isChecked();
        form.source[j] = m_combos[j]->currentIndex();
    }
}
