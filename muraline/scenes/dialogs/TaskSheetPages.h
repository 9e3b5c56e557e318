#pragma once

#include "scenes/schedule/TaskSheetForms.h"
#include "shell/dialogs/IdWizardPage.h"

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// A page of the task sheet, a dialog-like page (its number, controls and language section). A
// page shows the values of its form and writes back what the operator changed before the sheet
// moves on; the form decides whether it may.
class TaskSheetPage : public IdWizardPage
{
    Q_OBJECT

public:
    TaskSheetPage(TaskPage page, TaskSheetForms& forms, int language);

    TaskPage Page() const { return m_page; }

    int nextId() const override;
    bool validatePage() override;

protected:
    // The controls' values into the form.
    virtual void Collect() = 0;

    TaskSheetForms& m_forms;

private:
    TaskPage m_page;
};

// When and how often: the repeat rule, the start, the cycle length and the weekdays.
class CTaskTimeDlg final : public TaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int IDC_RULE = 1071;
    static constexpr int IDC_DURATION = 1153;
    static constexpr int IDC_UNIT = 1161;
    // Year, month, day, hour, minute, second.
    static constexpr std::array<int, 6> kDateTimeEdits = {1068, 1069, 1070, 1083, 1080, 1072};
    // Monday to Sunday.
    static constexpr std::array<int, 7> kWeekdayBoxes = {1059, 1074, 1091, 1094, 1191, 1192, 1203};

    CTaskTimeDlg(TaskSheetForms& forms, int language);

    bool validatePage() override;

private:
    void Collect() override;
    void ApplyRule(int rule);

    std::array<QSpinBox*, 6> m_dateTime{};
    QSpinBox* m_duration;
    QComboBox* m_rule;
    QLabel* m_unit;
    std::array<QCheckBox*, 7> m_weekdays{};
};

// What the task does: one of four types.
class CTaskModeDlg final : public TaskSheetPage
{
    Q_OBJECT

public:
    static constexpr std::array<int, 4> kTypeButtons = {1058, 1059, 1060, 1061};

    CTaskModeDlg(TaskSheetForms& forms, int language);

private:
    void Collect() override;

    QButtonGroup* m_types;
};

// The user mode a task calls.
class CTaskUseModeDlg final : public TaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int IDC_MODE = 1071;

    CTaskUseModeDlg(TaskSheetForms& forms, int language);

private:
    void Collect() override;

    QComboBox* m_mode;
};

// The scene file a task loads, chosen through a file dialog only.
class CTaskFileDlg final : public TaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int IDC_PATH = 1068;
    static constexpr int IDC_BROWSE = 1063;

    CTaskFileDlg(TaskSheetForms& forms, int language, const QString& modelFolder);

private:
    void Collect() override {}
    void Browse();

    QString m_modelFolder;
    QLineEdit* m_path;
};

// The brightness a task sets.
class CTaskBrightDlg final : public TaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int IDC_BRIGHT = 1068;

    CTaskBrightDlg(TaskSheetForms& forms, int language);

private:
    void Collect() override;

    QSpinBox* m_bright;
};

// The sources of the model's wall windows: per window a check box and a source combo that is
// enabled while its box is checked.
class CTaskWindowDlg final : public TaskSheetPage
{
    Q_OBJECT

public:
    struct WindowControls
    {
        int check;
        int label;
        int combo;
    };
    static constexpr std::array<WindowControls, 6> kWindows = {{{1059, 1154, 1071},
                                                                {1074, 1155, 1073},
                                                                {1091, 1156, 1096},
                                                                {1094, 1157, 1097},
                                                                {1191, 1158, 1099},
                                                                {1192, 1159, 1100}}};

    // page is the model's window page; forms.window holds its window count and sources.
    CTaskWindowDlg(TaskPage page, TaskSheetForms& forms, int language);

private:
    void Collect() override;

    std::array<QCheckBox*, 6> m_checks{};
    std::array<QComboBox*, 6> m_combos{};
};
