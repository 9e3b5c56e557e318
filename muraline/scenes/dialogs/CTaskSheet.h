#pragma once

#include "scenes/schedule/TaskSheetForms.h"
#include "shell/language/LanguageText.h"

#include <QDateTime>
#include <QWizard>

class TaskSheetPage;

// The task sheet: a wizard from the time page over the task-type page to the one last page of
// the chosen type. After Finish, Forms() holds what every page was left with.
class CTaskSheet : public QWizard
{
    Q_OBJECT

public:
    struct Setup
    {
        int language = 0;
        ModelCode modelCode = kNoModelCode;
        int modeCount = 0;
        QStringList modeNames;
        QStringList sourceNames;
        QStringList sourceTypes;
        QString modelFolder; // where the file page starts, and its default scene file
        QDateTime now;       // the start the time page offers
    };

    explicit CTaskSheet(const Setup& setup, QWidget* parent = nullptr);

    const TaskSheetForms& Forms() const { return m_forms; }
    TaskSheetPage* Page(TaskPage page) const;

private:
    void OnPageChanged(int id);

    TaskSheetForms m_forms;
    LanguageText m_texts;
};
