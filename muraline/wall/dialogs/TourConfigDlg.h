#pragma once

#include "shell/dialogs/IdDialog.h"
#include "wall/sources/TourEditorRows.h"

#include <functional>
#include <vector>

struct DwellTime;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class QTreeWidget;

// The identifiers and built-in texts that tell the two tour editors apart.
struct TourDialogSpec
{
    int resourceId;
    int nameLabel;
    int nameEdit;
    int choiceList;
    int stepList;
    const char* nameLabelText;
    const char* choiceColumn;
    const char* stepColumn;
    const char* addText;
    const char* editText;
    const char* deleteText;
};

// The editor of one tour: its name, the list of what it may show on the left, its steps with
// their dwell times on the right, and the duration that Add and Edit give the rows. Add appends
// the chosen entries of the left list, Edit gives the selected steps the duration, Delete
// removes them. OK closes only on a named tour with steps (and when mayApply agrees); otherwise
// the editor stays open without a message.
class TourConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_DURATION = 1297;
    static constexpr int IDC_ADD = 1298;
    static constexpr int IDC_DELETE = 1299;
    static constexpr int IDC_EDIT = 1300;
    // The duration's two parts inside control 1297.
    static constexpr int IDC_DURATION_DAYS = 12970;
    static constexpr int IDC_DURATION_TIME = 12971;

    QString Name() const;
    const TourEditorRows& Rows() const { return m_rows; }
    // The duration control's value in days.
    double Duration() const;
    void SetDuration(const DwellTime& time);

    // What the three buttons do, on the lists' selections.
    void OnAdd();
    void OnEdit();
    void OnDelete();

    void accept() override;

protected:
    TourConfigDlg(const TourDialogSpec& spec, int language, const QString& name,
                  TourEditorRows choices, TourEditorRows rows, std::function<bool()> mayApply,
                  QWidget* parent);

    // Takes the steps the rows give; false while the tour is not whole.
    virtual bool TakeSteps(const QString& name, const TourEditorRows& rows) = 0;

private:
    static std::vector<int> SelectedRows(const QTreeWidget& list);
    // The dwell time of the duration control as the rows show it.
    QString DurationText() const;
    void ShowRows(const std::vector<int>& selected = {});

    TourEditorRows m_choices;
    TourEditorRows m_rows;
    std::function<bool()> m_mayApply;
    QLineEdit* m_name = nullptr;
    QTreeWidget* m_choiceList = nullptr;
    QTreeWidget* m_stepList = nullptr;
    QSpinBox* m_days = nullptr;
    QTimeEdit* m_time = nullptr;
};
