/*
 * Assembles the task wizard and adapts its title and buttons to the page on view. The pages work
 * on the one m_forms object, which the constructor fills with the starting values before it
 * creates them. From then on each page change runs through OnPageChanged. TaskPage values serve as
 * the wizard's page ids, while the captions are numbered separately by kSheetOrder.
 */
#include "scenes/dialogs/CTaskSheet.h"

#include "scenes/dialogs/TaskSheetPages.h"

#include <QAbstractButton>

#include <array>

namespace {

// The order in which the sheet holds its pages: page k takes its caption from "Sheet<k>".
constexpr std::array<TaskPage, 10> kSheetOrder = {
    kPageTime,    kPageTaskType, kPageUserMode, kPageFile,    kPageBrightness,
    kPageWindow1, kPageWindow2,  kPageWindow3,  kPageWindow4, kPageWindow6};

// One-based: kPageTime gives 1 and kPageWindow1, at index 5, gives 6. A page missing from the
// order gives 0.
int SheetNumberOf(TaskPage page)
{
    for (std::size_t k = 0; k < kSheetOrder.size(); ++k) {
        if (kSheetOrder[k] == page) {
            return static_cast<int>(k) + 1;
        }
    }
    return 0;
}

} // namespace

CTaskSheet::CTaskSheet(const Setup& setup, QWidget* parent) : QWizard(parent)
{
    setWizardStyle(QWizard::ClassicStyle);
    m_texts.SetLanguage(setup.language, this);

    // Set before the pages are made, so that a page can read its values while it is being built.
    m_forms.time.SetStart(setup.now);
    m_forms.mode.modelCode = setup.modelCode;
    m_forms.userMode.modeCount = setup.modeCount;
    m_forms.userMode.modeNames = setup.modeNames;
    m_forms.window.sources =
        WindowSourceList(setup.modelCode, setup.sourceNames, setup.sourceTypes);

    setPage(kPageTime, new CTaskTimeDlg(m_forms, setup.language));
    setPage(kPageTaskType, new CTaskModeDlg(m_forms, setup.language));
    setPage(kPageUserMode, new CTaskUseModeDlg(m_forms, setup.language));
    setPage(kPageFile, new CTaskFileDlg(m_forms, setup.language, setup.modelFolder));
    setPage(kPageBrightness, new CTaskBrightDlg(m_forms, setup.language));
    // Only the model's window page can be reached.
    const TaskPage windowPage = WindowPageOf(setup.modelCode);
    setPage(windowPage, new CTaskWindowDlg(windowPage, m_forms, setup.language));
    setStartId(kPageTime);

    connect(this, &QWizard::currentIdChanged, this, &CTaskSheet::OnPageChanged);
    // The wizard has no current page until it is started, so the first title and button row are
    // set by hand.
    OnPageChanged(kPageTime);
}

// Null for an id that was not set, such as a window page of another model. The cast requires that
// every page passed to setPage is a TaskSheetPage.
TaskSheetPage* CTaskSheet::Page(TaskPage page) const
{
    return static_cast<TaskSheetPage*>(QWizard::page(page));
}

void CTaskSheet::OnPageChanged(int id)
{
    const TaskSheetPage* current = Page(static_cast<TaskPage>(id));
    // QWizard reports id -1 when it has no current page; there is nothing to dress then.
    if (current == nullptr) {
        return;
    }
    setWindowTitle(
        m_texts.GetLangString(QStringLiteral("TaskSheet"),
                              QStringLiteral("Sheet%1").arg(SheetNumberOf(current->Page()))));
    const TaskPageButtons buttons = ButtonsOf(current->Page());
    // The row is laid out anew for each page because Finish takes the place of Next where the page
    // ends the sheet.
    QList<QWizard::WizardButton> layout{QWizard::Stretch, QWizard::BackButton};
    layout.append(buttons.finish ? QWizard::FinishButton : QWizard::NextButton);
    layout.append(QWizard::CancelButton);
    setButtonLayout(layout);
    ApplyWizardButtonTexts(*this, *current);
}
