#pragma once

#include "core/CommandScope.h"
#include "core/ControllerContext.h"
#include "models/WizardSettings.h"
#include "setup/WizardRun.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

// The set-up wizard's command (32604): it runs the wizard over a copy of the console's record
// and, on Finish, has the wall apply the copy; the record the wall stores is the defaults of the
// next run. Cancel leaves the record as it was. The command is enabled for the models whose
// whole flow the wizard has. QtCore; UI thread only.
class SetupController : public QObject
{
    Q_OBJECT

public:
    static constexpr int ID_NAVIGATION_WIZARD = 32604;
    // "5S_Splice" and the shaped splice of the selected source, shown disabled.
    static constexpr int ID_SHAPE_SPLICE_5 = 32606;
    static constexpr int ID_SHAPE_SPLICE_SELECTED = 32607;
    static constexpr int kShapeSplice5Caption = 61;

    struct SetupDialogs
    {
        // Runs the wizard; the record with the save place chosen, or nothing on Cancel.
        std::function<std::optional<WizardSettings>(const WizardRun& run)> wizard;
        // The window zoom step after the wall was applied, in the language over the stored
        // record; `applyZoom` rebuilds the windows with what the step wrote into it.
        std::function<void(int language, WizardSettings& record,
                           const std::function<void()>& applyZoom)>
            zoom;

        std::vector<const char*> MissingSeams() const
        {
            std::vector<const char*> missing;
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
        // controller keeps for the steps the wall runs afterwards. True when the wall took it.
        std::function<bool(WizardSettings& stored, WizardSettings request)> apply;
        // The sources the windows can show, names and their input types.
        std::function<std::pair<QStringList, QStringList>()> sources;
    };

    SetupController(const ControllerContext& context, Wall wall, SetupDialogs dialogs,
                    QObject* parent);

    const WizardSettings& Record() const { return m_wizardSettings; }

private:
    void OnNavigationWizard();
    bool Runnable() const;

    ControllerContext m_context;
    Wall m_wall;
    SetupDialogs m_dialogs;
    WizardSettings m_wizardSettings;
    CommandScope m_commands;
};
