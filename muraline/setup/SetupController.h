#pragma once

#include "core/CommandScope.h"
#include "core/ControllerContext.h"
#include "link/session/CommunicationChoice.h"
#include "models/WizardSettings.h"
#include "setup/NavigationConnect.h"
#include "setup/WindowZoom.h"
#include "setup/WizardRun.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// How long screen navigation waits for the device's answer: `answerChecks` looks, one each
// `answerWait`. Tests shorten it.
struct NavigationTiming
{
    std::chrono::milliseconds answerWait{900};
    int answerChecks = 3;
};

// Screen navigation and the set-up wizard's command (32604). With no link open the command
// starts at the connect dialog: the chosen link is opened (and the device awaited) or the model
// chosen by hand is taken, then the wizard runs. The wizard runs over a copy of the console's
// record and, on Finish, has the wall apply the copy; the record the wall stores is the defaults
// of the next run. Cancel leaves the record as it was. The command is enabled for the models the
// wizard serves. QtCore; UI thread only.
class SetupController : public QObject
{
    Q_OBJECT

public:
    static constexpr int ID_NAVIGATION_WIZARD = 32604;
    static constexpr int ID_DISCONNECT = 32771;
    // "5S_Splice" and the shaped splice of the selected source, shown disabled.
    static constexpr int ID_SHAPE_SPLICE_5 = 32606;
    static constexpr int ID_SHAPE_SPLICE_SELECTED = 32607;
    static constexpr int kShapeSplice5Caption = 61;

    struct SetupDialogs
    {
        // The connect dialog in the language, with the program folder whose "Config/Config.ini"
        // names the models; the choice after OK, nothing after Cancel.
        std::function<std::optional<NavigationConnect::Choice>(
            int language, const QString& programFolder, const NavigationConnect::Choice& start)>
            connect;
        // Runs the wizard; the record with the save place chosen, or nothing on Cancel.
        std::function<std::optional<WizardSettings>(const WizardRun& run)> wizard;
        // The window zoom dialog after the wall was applied, in the language over the stored
        // record; `applyZoom` rebuilds the windows with what the dialog wrote into it. Returns
        // when the dialog has closed.
        std::function<void(int language, WizardSettings& record,
                           const WindowZoom::PictureOf& picture,
                           const std::function<void()>& applyZoom)>
            zoom;

        std::vector<const char*> MissingSeams() const
        {
            std::vector<const char*> missing;
            if (!connect)
                missing.push_back("connect");
            if (!wizard)
                missing.push_back("wizard");
            if (!zoom)
                missing.push_back("zoom");
            return missing;
        }
    };

    // What the wall side does for the wizard.
    struct Wall
    {
        // Applies the request; the result, whatever it is, goes into `stored`, which the
        // controller keeps for the steps the wall runs afterwards (the zoom dialog, the save).
        // True when the wall took it; then `finished` runs once those steps are under way.
        std::function<bool(WizardSettings& stored, WizardSettings request,
                           std::function<void()> finished)>
            apply;
        // The sources the windows can show, names and their input types.
        std::function<std::pair<QStringList, QStringList>()> sources;
        // The run's check of the sources chosen for the windows (WizardRun::confirmSources).
        std::function<bool(const std::vector<int>& sources)> confirmSources;
    };

    // What the navigation does with the device link.
    struct Link
    {
        // The console's connection settings now: what the connect dialog starts from.
        std::function<CommunicationChoice()> settings;
        // Takes the chosen settings, opens that link and sends its set-up frames; false after
        // showing why it did not open (the connect dialog then comes back).
        std::function<bool(const CommunicationChoice& choice)> open;
    };

    SetupController(const ControllerContext& context, Wall wall, Link link, SetupDialogs dialogs,
                    QObject* parent, NavigationTiming timing = {});

    const WizardSettings& Record() const { return m_wizardSettings; }

    // The connect dialog and what follows from it: the wizard once the device answered or the
    // model was chosen, the dialog again when the device stayed silent.
    void RunNavigationConnect();

private:
    void OnNavigationWizard();
    // The connect step's end, as a queued call: the wizard (`noAnswer` false), or the connect
    // dialog again.
    void PostConnectResult(bool noAnswer);
    void OnConnectResult(bool noAnswer);
    void OnAnswerCheck();
    void RunWizard();
    // The output format the placement chose, once the wall has applied it.
    void ShowOutputFormat();
    bool Runnable() const;

    ControllerContext m_context;
    Wall m_wall;
    Link m_link;
    SetupDialogs m_dialogs;
    NavigationTiming m_timing;
    WizardSettings m_wizardSettings;
    QTimer m_answerWatch;
    int m_answerChecks = 0;
    CommandScope m_commands;
};
