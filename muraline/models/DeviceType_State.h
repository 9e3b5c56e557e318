#pragma once

#include "models/ModelCodes.h"
#include "models/ModelHost.h"
#include "models/ModelUiTexts.h"
#include "models/ScreenLayout.h"
#include "models/WizardSettings.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class WallWindowList;
struct ModelTraits;
struct ModelUiPlan;

// The policy object of one processor model: every model-dependent answer of the console (layout
// presets, resolution lists, input numbering, rebuild rules, INI names, the screen dialog, the
// ribbon and panes). The view holds exactly one while the processor kind is active and asks it
// instead of testing the model. The objects build no frames and hold no state (the 7Y7 branch's
// input types excepted). Operations fill the out parameter they are given and return it; they
// never fail and answer a default where their tables end. UI thread only.
class DeviceType_State
{
public:
    virtual ~DeviceType_State() = default;
    DeviceType_State(const DeviceType_State&) = delete;
    DeviceType_State& operator=(const DeviceType_State&) = delete;

    // The layout the view takes when the model is selected or reset: one of its presets.
    virtual ScreenLayout& GetDefaultLayout(ScreenLayout& out) const;

    // The layouts of screen modes 1 to 4; an empty layout where the model has none.
    virtual ScreenLayout& GetLayoutPreset1(ScreenLayout& out) const;
    virtual ScreenLayout& GetLayoutPreset2(ScreenLayout& out) const;
    virtual ScreenLayout& GetLayoutPreset3(ScreenLayout& out) const;
    virtual ScreenLayout& GetLayoutPreset4(ScreenLayout& out) const;

    // The layout of a mode beyond 4; an empty layout for the models without further modes.
    virtual ScreenLayout& GetLayoutByMode(ScreenLayout& out, int mode) const;

    // A copy of the request with the output arrangement filled in (resolution index, rows,
    // columns, layout mode, output sizes) and the fit flag of this placement.
    virtual WizardSettings& ComputeWindowPlacement(WizardSettings& result,
                                                   WizardSettings request) const;

    // Replaces current by the model that a hello index names and returns its code. The model's
    // own index, and an index this map lacks (4, 24, 25, above 33), change nothing and return the
    // model's own code. current may own this object: after a replacement this is gone.
    virtual ModelCode SwitchModel(int helloIndex, std::unique_ptr<DeviceType_State>& current);

    // User modes (scene memories) of the model.
    virtual int GetModeCount() const;

    // Shows the model's screen dialog for the layout's mode, in the language (0 English, 1
    // simplified, 2 traditional Chinese). True only when the operator confirmed a change, which
    // is then in the layout; otherwise the layout is unchanged.
    virtual bool EditScreenConfig(int language, ScreenLayout& layout) const;

    // The section of the model's timed tasks, the entry of a task that has none, and the suffix
    // that marks the model in entries.
    virtual void GetScheduleNames(QString& section, QString& defaultEntry, QString& suffix) const;

    // After the operator chose input for a window: every window on a partner input of it (on a
    // card that delivers one input at a time) is replaced, in its own entry, by a window on input
    // with the crop and part flag it keeps for that input (or its port). Sends nothing; the
    // selection follows the wall's list. cardVariant: WindowRebuild::CardVariant.
    virtual void RebuildWindows(WallWindowList* windows, int input, int cardVariant) const;

    // Adds to the plan the model's ribbon categories, outlook pages, panels, source buttons (to
    // the plan's source panel) and source tree, captioned from texts; the caller applies it.
    virtual void SetupModelUI(ModelUiTexts texts, ModelUiPlan& plan);

    // Adds to the plan the model's input pane for the inputs in use (flag k - 1 set while input
    // k is shown on the wall); models without an input pane add nothing.
    virtual void SetupInputPane(ModelUiTexts texts, const std::array<int, 15>& inUse,
                                ModelUiPlan& plan) const;

    // The selected input or 0, and the enable flags of the input-select commands.
    virtual int NormalizeInputSelection(int selectedInput, std::array<int, 15>& flags) const;

    // The byte that names an input (from 1) in device frames.
    virtual int InputToSourceCode(int input) const;

    // The 0-based input that a reply byte names.
    virtual int SourceCodeToInput(int code) const;

    // The input whose stored per-input settings an input uses.
    virtual int InputToPort(int input) const;

    // The input card of an input.
    virtual int InputToCard(int input) const;

    // Position of an output size in the model's resolution list, or the model's default.
    virtual int ResolutionToIndex(int width, int height) const;

    // The device's output timing code of a size, or the model's default.
    virtual int ResolutionToTimingCode(int width, int height) const;

    // The "Setting.ini" section of the user's input names; with append set, the language suffix
    // ("_E", "_C", "_CT") follows.
    virtual QString& GetSignalNameSection(QString& out, const QString& suffix, bool append) const;

    // Captions of the screen-mode commands 33090, 33091 and 33092, each picked from the three
    // variants the view passes.
    virtual QString& GetModeLabel1(QString& out, const std::array<QString, 3>& variants) const;
    virtual QString& GetModeLabel2(QString& out, const std::array<QString, 3>& variants) const;
    virtual QString& GetModeLabel3(QString& out, const std::array<QString, 3>& variants) const;

    // The section of the model's scene keys and window names.
    virtual QString& GetProcessorTypeKey(QString& out) const;

    // The "Config.ini" section of the model's 24 input type names.
    virtual QString& GetSourceTypeSection(QString& out) const;

    // The display name of an input (from 1): a root item of the main window's source tree, with
    // a port suffix for some models. inputTypes holds the 24 type names, input 1 first.
    virtual QString& GetInputDisplayName(QString& out, int input,
                                         const QStringList& inputTypes) const;

    // Entry index of the model's resolution list in the mode (only the 707 and 709 change list by
    // mode); the custom entry gives the custom size. An index or mode the list lacks gives the
    // list's first entry.
    virtual QSize& GetResolution(QSize& out, int mode, int index, int customWidth,
                                 int customHeight) const;

    // The main frame and screen dialogs this object reaches; none until the console hands them.
    void SetHost(const ModelHost& host) { m_host = host; }
    const ModelHost& Host() const { return m_host; }

protected:
    DeviceType_State() = default;

    // The model's row of the model table, which carries what the operations above read.
    virtual const ModelTraits& Traits() const = 0;

private:
    QString NamesDesignation() const;

    ModelHost m_host;
};
