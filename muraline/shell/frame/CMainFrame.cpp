/*
 * Builds the main window and connects its bars to the command registry, the language texts and the
 * workspace settings. The constructor loads the language and captions, then OnCreate applies the
 * look and makes the bars. Ribbon commands the frame handles itself run here; the others leave as
 * a signal that AttachCommands leads to the registry, whose state changes come back through
 * RefreshCommandStates. A language switch runs SelectLanguage, RenameElements and RecalcLayout in
 * that order. Closing the window saves its geometry and dock state for LoadWorkspaceState.
 */
#include "shell/frame/CMainFrame.h"

#include "MessageBoxSeam.h"
#include "commands/CommandRegistry.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/ApplicationLook.h"
#include "shell/frame/CAboutDlg.h"
#include "shell/frame/CChildFrame.h"
#include "shell/frame/CaptionBar.h"
#include "shell/frame/DockTitles.h"
#include "shell/frame/EdgeBlendingPane.h"
#include "shell/frame/FrameRelabel.h"
#include "shell/frame/FrameStatusBar.h"
#include "shell/frame/RibbonBuilder.h"
#include "shell/frame/RibbonCaptions.h"
#include "shell/frame/RibbonImages.h"
#include "shell/frame/RibbonLayout.h"
#include "shell/frame/SvgIcon.h"
#include "shell/language/AppConfig.h"
#include "shell/language/ControlId.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString kGeometryKey = QStringLiteral("MainFrameGeometry");
const QString kStateKey = QStringLiteral("MainFrameState");

constexpr int kLinkLabelCaption = 78;
constexpr int kConnectedCaption = 79;
constexpr int kDisconnectedCaption = 80;
constexpr int kUserModeCaption = 14;
// How long a passing message stays in the status bar.
constexpr int kStatusMessageMs = 10000;
// The user-mode element is as wide as this text, whatever it shows.
constexpr const char* kUserModeWidthTemplate = "ddgdfgdgfdgdfsgfdshfshgfdhsfg";

int StoredLook(const QSettings* workspace)
{
    if (workspace == nullptr) {
        return ApplicationLook::kDefault;
    }
    // A stored value that is no number becomes 0 in toInt(), which matches no look and so gives
    // the default.
    return ApplicationLook::FromStored(
        workspace->value(QLatin1String(ApplicationLook::kWorkspaceKey), ApplicationLook::kDefault)
            .toInt());
}

} // namespace

CMainFrame::CMainFrame(int userType, QSettings* workspace, QWidget* parent)
    : QMainWindow(parent), m_nUserType(userType), m_nAppLook(StoredLook(workspace)),
      m_workspace(workspace), m_styleTemplate(ApplicationLook::StyleTemplate())
{
    // The language number must be known before the texts are loaded, and the captions must be
    // filled before OnCreate, because the bars read them while they are being built.
    ReadLanguage();
    m_langText.SetLanguage(m_nLanguage, this);
    // The menu captions are filled right before each context menu, not here.
    m_langText.FillRibbonCaptions(m_nLanguage);
    m_langText.FillPaneCaptions(m_nLanguage);
    m_langText.FillCropGridCaptions(m_nLanguage);
    m_langText.FillTreeCaptions(m_nLanguage);

    setWindowTitle(QStringLiteral("MURALINE"));
    OnCreate();
}

void CMainFrame::OnCreate()
{
    // The look comes first so that every bar is made in it.
    OnApplicationLook(m_nAppLook);
    CreateRibbon();
    CreateStatusBar();
    CreateOutlookBar();
    CreateDisplayBar();
    CreatePreeditBar();
    // The caption bar comes last: it takes the width that the side bars leave over the view.
    CreateCaptionBar();
    m_wndCaptionBar->SetText(QString(), Qt::AlignCenter);
    UpdateLookCommands();
}

void CMainFrame::CreateRibbon()
{
    m_wndRibbonBar = new Ribbon(this);
    m_wndRibbonBar->setObjectName(ControlId::ObjectName(AFX_IDW_RIBBON_BAR));
    RibbonBuilder::Build(*m_wndRibbonBar, m_langText, m_nLanguage, m_nUserType);
    setMenuWidget(m_wndRibbonBar);
    connect(m_wndRibbonBar, &Ribbon::CommandTriggered, this, &CMainFrame::OnRibbonCommand);

    auto* style = qobject_cast<RibbonButton*>(
        m_wndRibbonBar->FindByCommand(RibbonLayout::ID_UI_STYLE, false));
    // An action group is exclusive by default, so checking one look unchecks the one before.
    m_lookCommands = new QActionGroup(this);
    for (const ApplicationLook::Look& look : ApplicationLook::Looks()) {
        if (QAction* action = style->MenuAction(look.command)) {
            action->setCheckable(true);
            m_lookCommands->addAction(action);
        }
    }
    // Refreshing as the menu opens gives it the configured language and the look in use at that
    // moment.
    connect(style->Menu(), &QMenu::aboutToShow, this, &CMainFrame::UpdateLookCommands);
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new FrameStatusBar(this);
    m_wndStatusBar->setObjectName(ControlId::ObjectName(AFX_IDW_STATUS_BAR));
    setStatusBar(m_wndStatusBar);

    const QString linkLabel = m_langText.Caption(kLinkLabelCaption);
    m_wndStatusBar->AddElement(ID_STATUS_LINK_LABEL, new QLabel(linkLabel),
                               FrameStatusBar::Area::Main, linkLabel);

    auto* picture = new QLabel;
    // The bar starts in the disconnected state, with picture and text matching, and keeps it until
    // ShowLinkStatus is called.
    picture->setPixmap(SvgIcon::Load(RibbonImages::LinkStatePath(false)).pixmap(16, 16));
    picture->setToolTip(QStringLiteral("Communicate State"));
    m_wndStatusBar->AddElement(ID_STATUS_LINK_PICTURE, picture, FrameStatusBar::Area::Main,
                               QStringLiteral("Spelling and Grammar Check"));

    const QString state = m_langText.Caption(kDisconnectedCaption);
    m_wndStatusBar->AddElement(ID_STATUS_LINK_STATE, new QLabel(state), FrameStatusBar::Area::Main,
                               state);

    const QString userMode = m_langText.Caption(kUserModeCaption);
    auto* userModeLabel = new QLabel(userMode);
    // A lower bound on the width, so a shorter caption does not make the element shrink.
    userModeLabel->setMinimumWidth(
        userModeLabel->fontMetrics().horizontalAdvance(QLatin1String(kUserModeWidthTemplate)));
    m_wndStatusBar->AddElement(ID_STATUS_USER_MODE, userModeLabel, FrameStatusBar::Area::Extended,
                               userMode);
}

void CMainFrame::ShowLinkStatus(bool connected)
{
    // Casting a null or another kind of widget gives null, so an element that is not found is
    // skipped. Picture and text are set from the same flag to keep them in step.
    if (auto* picture =
            qobject_cast<QLabel*>(m_wndStatusBar->FindElement(ID_STATUS_LINK_PICTURE))) {
        picture->setPixmap(SvgIcon::Load(RibbonImages::LinkStatePath(connected)).pixmap(16, 16));
    }
    if (auto* state = qobject_cast<QLabel*>(m_wndStatusBar->FindElement(ID_STATUS_LINK_STATE))) {
        state->setText(m_langText.Caption(connected ? kConnectedCaption : kDisconnectedCaption));
    }
}

void CMainFrame::ShowStatusMessage(const QString& text)
{
    m_wndStatusBar->showMessage(text, kStatusMessageMs);
}

void CMainFrame::CreateCaptionBar()
{
    m_wndCaptionBar = new CaptionBar;
    m_wndCaptionBar->setObjectName(ControlId::ObjectName(ID_CAPTION_BAR));
    m_mdiArea = new QMdiArea;

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both widgets were made without a parent; the layout makes them children of centre, which the
    // main window then owns.
    layout->addWidget(m_wndCaptionBar);
    // The stretch of 1 gives the view the height that the caption bar does not need.
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(centre);
}

CChildFrame* CMainFrame::AttachView(QWidget* view)
{
    // Needs the MDI area from CreateCaptionBar. Showing the child frame is what maximises it,
    // through its showEvent.
    m_childFrame = new CChildFrame(view);
    m_mdiArea->addSubWindow(m_childFrame);
    m_childFrame->show();
    return m_childFrame;
}

bool CMainFrame::LoadWorkspaceState()
{
    // The geometry key stands for a saved session, since closeEvent writes both keys together.
    // False tells the caller that nothing was restored.
    if (m_workspace == nullptr || !m_workspace->contains(kGeometryKey)) {
        return false;
    }
    restoreGeometry(m_workspace->value(kGeometryKey).toByteArray());
    // Qt matches docks and toolbars by object name, so they must exist and be named before this
    // call.
    restoreState(m_workspace->value(kStateKey).toByteArray());
    return true;
}

void CMainFrame::ReadLanguage()
{
    m_nLanguage = AppConfig::LanguageNumber();
}

void CMainFrame::OnApplicationLook(int id)
{
    const ApplicationLook::Look* look = ApplicationLook::Find(id);
    // An unknown command leaves the look, the style sheet and the stored value as they were.
    if (look == nullptr) {
        return;
    }
    m_nAppLook = id;
    setStyleSheet(ApplicationLook::StyleSheet(*look, m_styleTemplate));
    if (m_workspace != nullptr) {
        // Also runs during construction, so an unknown stored look is replaced there by the
        // default that was used for it.
        m_workspace->setValue(QLatin1String(ApplicationLook::kWorkspaceKey), id);
    }
    // On the first call, from OnCreate, there is no ribbon yet; OnCreate updates the look commands
    // itself once the bars exist.
    if (m_wndRibbonBar != nullptr) {
        UpdateLookCommands();
    }
}

void CMainFrame::UpdateLookCommands()
{
    // This sets m_nLanguage back to the configured number, replacing one given to SelectLanguage.
    // Steps of a language switch that need the new number, such as RenameElements, must therefore
    // come before it.
    ReadLanguage();
    m_langText.FillRibbonCaptions(m_nLanguage);
    auto* style = qobject_cast<RibbonButton*>(
        m_wndRibbonBar->FindByCommand(RibbonLayout::ID_UI_STYLE, false));
    style->setText(m_langText.Caption(RibbonLayout::kUiStyleCaption));
    for (const ApplicationLook::Look& look : ApplicationLook::Looks()) {
        if (QAction* action = style->MenuAction(look.command)) {
            action->setText(m_langText.Caption(look.caption));
            action->setChecked(look.command == m_nAppLook);
        }
    }
}

void CMainFrame::OnRibbonCommand(int command)
{
    // Commands of the frame are not sent on as a signal. ID_UI_STYLE counts as one of them but
    // matches no branch below, since it merely opens the menu of looks.
    if (!HandlesCommand(command)) {
        emit RibbonCommand(command);
    } else if (ApplicationLook::Find(command) != nullptr) {
        OnApplicationLook(command);
    } else if (command == RibbonLayout::ID_APP_ABOUT) {
        OnAppAbout();
    } else if (command == RibbonLayout::ID_APP_EXIT) {
        close();
    }
}

bool CMainFrame::HandlesCommand(int command)
{
    // RefreshCommandStates uses the same test, so a command added here also stops following the
    // registry's state and needs its own branch in OnRibbonCommand.
    return ApplicationLook::Find(command) != nullptr || command == RibbonLayout::ID_APP_ABOUT ||
           command == RibbonLayout::ID_APP_EXIT || command == RibbonLayout::ID_UI_STYLE;
}

void CMainFrame::AttachCommands(CommandRegistry& registry)
{
    // The frame does not own the registry, which must live as long as states are refreshed. Call
    // this once: a second call would add the connections again, and each command would be
    // dispatched twice.
    m_commands = &registry;
    const auto dispatch = [&registry](int command) {
        registry.Dispatch(command);
    };
    connect(this, &CMainFrame::RibbonCommand, &registry, dispatch);
    connect(this, &CMainFrame::PaneCommand, &registry, dispatch);
    connect(&registry, &CommandRegistry::StateChanged, this, &CMainFrame::RefreshCommandStates);
    // Brings the bars in line with states set before the connection was made.
    RefreshCommandStates();
}

void CMainFrame::ActivateTreeItem(int command, const TreeItemPath& item, bool wasChecked)
{
    // Stored before the signal, because a directly connected handler runs inside emit and would
    // otherwise find the item of the previous activation.
    m_activatedItem = item;
    m_activatedWasChecked = wasChecked;
    emit PaneCommand(command);
}

void CMainFrame::RefreshCommandStates()
{
    // RecalcLayout comes here too, possibly before a registry is attached.
    if (m_commands == nullptr) {
        return;
    }
    // The frame's own commands are always there to run.
    m_wndRibbonBar->ApplyCommandStates([this](int command) {
        return HandlesCommand(command) ? std::nullopt : m_commands->State(command);
    });
    // The status panes are no commands: only those a part registered follow a state.
    m_wndStatusBar->ApplyStates([this](int id) {
        return m_commands->IsRegistered(id) ? m_commands->State(id) : std::nullopt;
    });
    RefreshTourBars([this](int command) {
        const std::optional<CommandState> state = m_commands->State(command);
        // A command without a state counts as enabled; one is disabled here just when its state
        // says so.
        return !state || state->enabled;
    });
    for (EdgeBlendingPane* pane : m_edgeBlendingPanes) {
        pane->ApplyStates([this](int control) {
            return m_commands->IsRegistered(control) ? m_commands->State(control) : std::nullopt;
        });
    }
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(AppConfig::LanguageNumber(), this);
    dialog.exec();
}

void CMainFrame::CloseWithoutQuestion()
{
    // Set before close(), which calls closeEvent before it returns.
    m_closeWithoutQuestion = true;
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_closeWithoutQuestion) {
        // The texts are loaded again so that the question appears in the language configured now.
        ReadLanguage();
        m_langText.SetLanguage(m_nLanguage, this);
        const int answer = m_langText.LangMessageBox(MessageBoxSeam::MB_OKCANCEL |
                                                         MessageBoxSeam::MB_ICONINFORMATION,
                                                     QStringLiteral("QuitProgramText"));
        // Any answer but OK keeps the window open, and the workspace is not written.
        if (answer != MessageBoxSeam::IDOK) {
            event->ignore();
            return;
        }
    }
    if (m_workspace != nullptr) {
        m_workspace->setValue(kGeometryKey, saveGeometry());
        m_workspace->setValue(kStateKey, saveState());
        // Writes the settings out at once instead of leaving it to a later moment.
        m_workspace->sync();
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::RenameElements(const LanguageText& texts)
{
    // The buttons first: the frame lays the ribbon out again once the panels are renamed.
    RibbonCaptions::Rename(*m_wndRibbonBar, texts, m_nLanguage);
    m_shortcutsDock->setWindowTitle(DockTitles::Title(DockTitles::Bar::Shortcuts, m_nLanguage));
    for (QDockWidget* dock : {m_displayDock, m_preeditDock}) {
        dock->setWindowTitle(DockTitles::Title(DockTitles::Bar::View, m_nLanguage));
    }
    RenameFrameElements(texts, *this);
    for (EdgeBlendingPane* pane : m_edgeBlendingPanes) {
        pane->Relabel(texts);
    }
}

bool CMainFrame::SelectLanguage(int language)
{
    // Tested before anything changes, so false means that combos, texts and language number are
    // untouched.
    if (m_wndRibbonBar->FindByCommand(RibbonLayout::ID_LANGUAGE_COMBO, true) == nullptr) {
        return false;
    }
    // Each device kind shows its own categories and with them its own combo: all of them show
    // the language in use, so a change of kind never shows another one.
    for (QWidget* element : m_wndRibbonBar->FindAllByCommand(RibbonLayout::ID_LANGUAGE_COMBO)) {
        if (auto* combo = qobject_cast<QComboBox*>(element)) {
            // With three entries, 2 selects the last one, while 3 or -1 clears the selection.
            // SelectedLanguage then reports no language.
            combo->setCurrentIndex(language >= 0 && language < combo->count() ? language : -1);
        }
    }
    m_nLanguage = language;
    m_langText.SetLanguage(m_nLanguage, this);
    m_langText.FillCaptionTables(m_nLanguage);
    return true;
}

std::optional<int> CMainFrame::SelectedLanguage() const
{
    const auto* combo = qobject_cast<const QComboBox*>(
        m_wndRibbonBar->FindByCommand(RibbonLayout::ID_LANGUAGE_COMBO, true));
    if (combo == nullptr || combo->currentIndex() < 0) {
        return std::nullopt;
    }
    return combo->currentIndex();
}

void CMainFrame::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void CMainFrame::SetCaptionBarText(const QString& text, Qt::Alignment alignment)
{
    m_wndCaptionBar->SetText(text, alignment);
}

void CMainFrame::SetCategoryName(int category, const QString& name)
{
    // A category the ribbon does not have is passed over without an error.
    if (RibbonCategory* target = m_wndRibbonBar->Category(category)) {
        target->SetName(name);
    }
}

void CMainFrame::SetPanelName(int category, int panel, const QString& name)
{
    if (RibbonCategory* target = m_wndRibbonBar->Category(category)) {
        if (RibbonPanel* found = target->Panel(panel)) {
            found->SetName(name);
        }
    }
}

void CMainFrame::RefillGridColours(const QStringList& names)
{
    // Every category that holds the combo, shown or not: a hidden one would otherwise come up in
    // the old language when a later model shows it.
    for (int c = 0; c < m_wndRibbonBar->CategoryCount(); ++c) {
        const RibbonCategory* category = m_wndRibbonBar->Category(c);
        for (int p = 0; category != nullptr && p < category->PanelCount(); ++p) {
            for (const RibbonPanel::Element& element : category->Panel(p)->Elements()) {
                auto* combo = qobject_cast<QComboBox*>(element.widget);
                if (element.command != RibbonLayout::ID_GRID_COLOUR_COMBO || combo == nullptr) {
                    continue;
                }
                // clear() drops the index and adding items to an empty combo selects the first, so
                // the index is kept and set again, even when it was -1. The new names must come in
                // the same order as the old ones for it to mean the same colour.
                const int selected = combo->currentIndex();
                combo->clear();
                combo->addItems(names);
                combo->setCurrentIndex(selected);
            }
        }
    }
}

void CMainFrame::RecalcLayout()
{
    // The last step of a language switch: the registered commands take their captions in the new
    // language before the ribbon is laid out for them.
    RefreshCommandStates();
    m_wndRibbonBar->RecalcLayout();
    // The look commands show the configured language again once the frame is relabelled.
    UpdateLookCommands();
    update();
}
