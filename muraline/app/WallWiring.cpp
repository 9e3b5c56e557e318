/*
 * Builds the environment through which the wall session opens its dialogs and reads the main
 * window and the source trees. Most entries are lambdas that hold the frame and pass it to a
 * dialog as the last argument. The tree entries instead go through a callable that yields the
 * console, because the environment can be built before the console is. Frame, frame services and
 * the EDID burn selection are held by pointer and must outlive the returned environment.
 */
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/MainFrameServices.h"
#include "app/ProgramDialogs.h"
#include "osd/WindowEffectForms.h"
#include "screens/dialogs/CSeparationDemoConfigDlg.h"
#include "screens/dialogs/CShapeSplice3ScreenDlg.h"
#include "screens/dialogs/OutputDialogs.h"
#include "screens/dialogs/SpliceDialogs.h"
#include "shell/frame/CMainFrame.h"
#include "sources/dialogs/CSourceEDIDDefineSettingDlg.h"
#include "sources/dialogs/EdidBurnDialogOpen.h"
#include "sources/dialogs/InputSettingDialogs.h"
#include "wall/dialogs/CLoopConfigDlg.h"
#include "wall/dialogs/CSGroupConfigDlg.h"

WallEnvironment ConsoleWiring::WallDialogs(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    WallEnvironment wall;
    wall.sourceGroupPrompt = InputSettingDialogs::SourceGroupPromptDialogOver(frame);
    // Only the address is stored, so the session works on the program's one services object and
    // not on a copy.
    wall.displayPane = &parts.frameServices;
    // The frame's trees as the session reads them; asked only once the console exists.
    wall.treeChildren = [console = parts.console](int treeId) {
        // The console is asked for at each call and may still be null; the caller then gets an
        // empty list, as for a tree without items.
        Console* built = console();
        return built ? built->Session().SourceTrees().ChildTexts(treeId)
                     : std::vector<QStringList>();
    };
    wall.selectedOsdIndex = [console = parts.console] {
        Console* built = console();
        // Before the console exists the answer is 0, the same value as a real index 0, so the
        // caller cannot tell the two apart.
        return built ? built->Session().SourceTrees().GetSelectedOsdIndex() : 0;
    };
    wall.rightsLevel = [frame] {
        // Read from the frame at each call, so a change of user counts from the next question on.
        return frame->UserType();
    };
    wall.otherModeDialog = [frame](int language, int currentMode) {
        return ProgramDialogs::OtherScreenMode(language, currentMode, frame);
    };
    // Layout and groups are passed on as modifiable references, so the dialog works on the
    // caller's own objects; the returned value comes in addition to them.
    wall.screenGroupDialog = [frame](int language, ModelCode code, int count, ScreenLayout& layout,
                                     ScreenGroups& groups) {
        return ProgramDialogs::ScreenGroups(language, code, count, layout, groups, frame);
    };
    wall.screenGroupCountDialog = [frame](int language, int count, int most) {
        return ProgramDialogs::ScreenGroupCount(language, count, most, frame);
    };
    // Returns nothing: an edit can reach the caller only through groups, which is the caller's own
    // object.
    wall.screenGapDialog = [frame](int language, ScreenGroups& groups, int current, int count,
                                   const DeviceLinkRef& link) {
        ProgramDialogs::ScreenGaps(language, groups, current, count, link, frame);
    };
    wall.gridScreenDialog = [frame](int language, GridScreenValues& values,
                                    const DeviceLinkRef& link) {
        return OutputDialogs::EditScreenGrid(language, values, link, frame);
    };
    wall.syncSourceDialog = [frame](int language, const SyncSource::Cards& cards,
                                    const SyncSource::Choice& stored) {
        return OutputDialogs::EditSyncSource(language, cards, stored, frame);
    };
    wall.windowDialogs.windowName = [frame](int language, int number, const QString& name) {
        return ProgramDialogs::WindowName(language, number, name, frame);
    };
    wall.windowDialogs.property = [frame](const PropertyDialogInputs& inputs) {
        return ProgramDialogs::WindowProperty(inputs, frame);
    };
    wall.windowDialogs.windowInfo = [frame](int language, const QStringList& lines) {
        ProgramDialogs::WindowInfo(language, lines, frame);
    };
    // Makes the callables for the effect dialogs, which differ only in the resource id. The inner
    // lambda captures the frame and the id by value, because the outer call's parameter is gone by
    // the time the dialog opens.
    const auto effectDialog = [frame](int resourceId) {
        return [frame, resourceId](int language, const EffectDialogValues& values) {
            return ProgramDialogs::WindowEffect(resourceId, language, values, frame);
        };
    };
    // Each call fixes one id: the callable stored here passes IDD_TRANSPARENCY to WindowEffect,
    // with whatever language and values it is later called with.
    wall.windowDialogs.transparency = effectDialog(WindowEffectForms::IDD_TRANSPARENCY);
    wall.windowDialogs.edgeFeather = effectDialog(WindowEffectForms::IDD_EDGE_FEATHER);
    wall.windowDialogs.matting = effectDialog(WindowEffectForms::IDD_MATTING);
    wall.spliceDialogs.editSplice = [frame](int language, int currentGroup, ScreenGroups& groups,
                                            const SpliceWall& hooks) {
        return SpliceDialogs::EditSplice(language, currentGroup, groups, hooks, frame);
    };
    wall.spliceDialogs.editMultiSplice =
        [frame](int language, ModelCode code, MultiSpliceState& state, const DeviceLinkRef& link) {
            return SpliceDialogs::EditMultiSplice(language, code, state, link, frame);
        };
    wall.shapeSpliceDialog = [frame](int language, const QStringList& sources) {
        return CShapeSplice3ScreenDlg::Run(language, sources, frame);
    };
    wall.demoDeviceDialog = [frame](const DemoDevice::DialogSetup& setup) {
        return CSeparationDemoConfigDlg::Run(setup, frame);
    };
    wall.edidDialogs.customEdid = [frame](int language) {
        return CSourceEDIDDefineSettingDlg::Run(language, frame);
    };
    // The same selection object is handed over at every opening, so anything changed in it is
    // still there the next time.
    wall.edidDialogs.burnEdid =
        [frame, selection = &parts.edidBurnSelection](int language, const QString& programFolder,
                                                      const DeviceLinkRef& link) {
            OpenEdidBurnDialog(language, *selection, programFolder, link, frame);
        };
    wall.tourDialogs.layoutLoop = [frame](const LayoutLoopEditorInput& input) {
        return CLoopConfigDlg::Run(input, frame);
    };
    wall.tourDialogs.sourceGroup = [frame](const SourceGroupEditorInput& input) {
        return CSGroupConfigDlg::Run(input, frame);
    };
    // This entry and showLoopMode are the two directions of one setting: this one reads the
    // frame's selection at the call, the other sets the position shown.
    wall.tourDialogs.loopModeSelection = [frame] {
        return frame->LoopModeSelection();
    };
    wall.tourDialogs.showLoopMode = [frame](int position) {
        frame->ShowLoopMode(position);
    };
    return wall;
}
