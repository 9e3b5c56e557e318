/*
 * Runs the set-up wizard as a set of pages that share one working state. The constructor copies
 * the caller's record and settings into m_state, then creates each page with that state and
 * registers it under its dialog number. Whenever the current page changes, OnPageChanged() sets
 * the caption and the row of buttons. After Finish, Result() takes the record from m_state, adds
 * the save position read from the last page and returns it; Run() wraps the whole sequence.
 */
#include "setup/dialogs/CNavigationSheet.h"

#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "scenes/schedule/TaskSheetFlow.h"
#include "setup/WizardFlow.h"
#include "setup/dialogs/NavigationCardPages.h"
#include "setup/dialogs/NavigationEndPages.h"
#include "setup/dialogs/NavigationLayoutPages.h"
#include "setup/dialogs/NavigationWindowPages.h"

#include <array>
#include <utility>

namespace {

using namespace WizardFlow;

// The title group of each page: its title is "Sheet<group>" of section "NavigationSheet".
constexpr std::array<std::pair<int, int>, 20> kTitleGroups = {{
    {kCardCount, 1},    {kCardLayout2, 2},    {kCardLayout3, 2},    {kCardLayout4, 2},
    {kCardParams1, 3},  {kCardParams2, 3},    {kCardParams3, 3},    {kCardParams4, 3},
    {kWindowCount2, 4}, {kWindowCount3, 4},   {kWindowLayout, 5},   {286, 5},
    {kWindowSizes2, 6}, {kWindowSizes3, 6},   {kSource1, 7},        {kSource2, 7},
    {kSource3, 7},      {kWindowsByHand2, 8}, {kWindowsByHand3, 8}, {kSave, 9},
}};

// Several pages can share a caption: kCardLayout3 gives 2, so its key is "Sheet2". A page missing
// from the table gives 0 and asks for "Sheet0".
int TitleGroupOf(int dialog)
{
    for (const auto& [page, group] : kTitleGroups) {
        if (page == dialog)
            return group;
    }
    return 0;
}

} // namespace

CNavigationSheet::CNavigationSheet(const Setup& setup, QWidget* parent) : QWizard(parent)
{
    setWizardStyle(QWizard::ClassicStyle);
    m_texts.SetLanguage(setup.language, this);
    // The state is filled before the first page is created, because the page constructors receive
    // it.
    m_state.record = setup.record;
    m_state.model = setup.model;
    m_state.language = setup.language;
    m_state.cardCount = setup.record.words[WizardPlacement::kCardCount];
    m_state.confirmSources = setup.confirmSources;

    // One list serves both the by-hand pages and the source pages, so they offer the same sources
    // in the same order.
    const QStringList sources = WindowSourceList(setup.model, setup.sourceNames, setup.sourceTypes);
    setPage(kCardCount, new CNavSendCardNumDlg(m_state));
    for (const int dialog : {kCardLayout2, kCardLayout3, kCardLayout4})
        setPage(dialog, new CNavSendCardLayoutDlg(dialog, m_state));
    constexpr std::array<std::pair<int, int>, 4> kParams = {
        {{kCardParams1, 1}, {kCardParams2, 2}, {kCardParams3, 3}, {kCardParams4, 4}}};
    for (const auto& [dialog, cards] : kParams)
        setPage(dialog, new CNavSendCardParamDlg(dialog, cards, m_state));
    setPage(kWindowCount2, new CNavigationWindowNumDlg(kWindowCount2, 2, m_state));
    setPage(kWindowCount3, new CNavigationWindowNumDlg(kWindowCount3, 3, m_state));
    setPage(kWindowLayout, new CNavWindowLayout717Dlg(m_state));
    setPage(kWindowSizes2, new CNavWindowsSizeDlg(kWindowSizes2, 2, m_state));
    setPage(kWindowSizes3, new CNavWindowsSizeDlg(kWindowSizes3, 3, m_state));
    setPage(kWindowsByHand2, new CNavigationWindowDlg(kWindowsByHand2, 2, sources, m_state));
    setPage(kWindowsByHand3, new CNavigationWindowDlg(kWindowsByHand3, 3, sources, m_state));
    constexpr std::array<std::pair<int, int>, 3> kSources = {
        {{kSource1, 1}, {kSource2, 2}, {kSource3, 3}}};
    for (const auto& [dialog, windows] : kSources)
        setPage(dialog, new CNavPresetWindowSourceDlg(dialog, windows, sources, m_state));
    setPage(kSave, new CNavigationSaveDlg(setup.record.words[WizardRecord::kSaveTarget], m_state));
    // The ids are dialog numbers and say nothing about the order of the pages. Without a start id
    // QWizard would open on the lowest one.
    setStartId(kCardCount);

    connect(this, &QWizard::currentIdChanged, this, &CNavigationSheet::OnPageChanged);
}

std::optional<WizardSettings> CNavigationSheet::Run(const WizardRun& run, QWidget* parent)
{
    CNavigationSheet sheet(run, parent);
    sheet.exec();
    return sheet.Result();
}

// The cast is unchecked and relies on the constructor registering nothing but NavigationPage
// types. An id that was not registered gives null.
NavigationPage* CNavigationSheet::Page(int dialog) const
{
    return static_cast<NavigationPage*>(QWizard::page(dialog));
}

// Holds a value only once the sheet has closed with Finish; before that, and after Cancel, it is
// empty. It still needs the save page, so it must be called while the sheet exists, as Run() does.
std::optional<WizardSettings> CNavigationSheet::Result() const
{
    if (result() != QDialog::Accepted)
        return std::nullopt;
    const auto* save = static_cast<const CNavigationSaveDlg*>(Page(kSave));
    // The save position and the cleared fit flag go into a copy, leaving m_state as the pages left
    // it.
    WizardSettings result = m_state.record;
    result.words[WizardRecord::kSaveTarget] = save->Selected();
    WizardRecord::SetByte(result, WizardPlacement::kFitWord, 0, 0);
    return result;
}

void CNavigationSheet::OnPageChanged(int id)
{
    // QWizard reports the id -1 when no page is current, and that finds no page.
    const NavigationPage* current = Page(id);
    if (current == nullptr)
        return;
    // The sheet's caption is the title of the page's group; a missing key leaves it empty.
    setWindowTitle(m_texts.GetLangString(QStringLiteral("NavigationSheet"),
                                         QStringLiteral("Sheet%1").arg(TitleGroupOf(id))));
    const bool first = id == kCardCount;
    const bool last = id == kSave;
    // The row is rebuilt for each page: the first has Next and Cancel, those between have Back,
    // Next and Cancel, and the save page has Back, Finish and Cancel. The leading stretch pushes
    // them to the right.
    QList<QWizard::WizardButton> layout{QWizard::Stretch};
    if (!first)
        layout.append(QWizard::BackButton);
    layout.append(last ? QWizard::FinishButton : QWizard::NextButton);
    layout.append(QWizard::CancelButton);
    setButtonLayout(layout);
    ApplyWizardButtonTexts(*this, *current);
}
