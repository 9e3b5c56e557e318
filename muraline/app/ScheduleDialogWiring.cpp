/*
 * Gathers what the schedule dialog needs from the session and the main frame, then opens the
 * dialog with it. The context is filled anew at each opening, so it shows the language, model,
 * link and names of that moment. User-mode names come from a frame tree for some models and from
 * the stored scene names for the others.
 */
#include "app/ScheduleDialogWiring.h"

#include "models/DeviceType_State.h"
#include "scenes/dialogs/ScheduleDialogOpen.h"
#include "scenes/schedule/ScheduleDialogContext.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/ViewSession.h"
#include "wall/sources/SourceTreeIds.h"

#include <algorithm>

namespace {

// The models whose user modes the second mode tree lists as "<number>.<name>".
bool ListsModesInTree(ModelCode code)
{
    // The gaps count: 28, 29, 31 and 32 give false, as does anything below 20 or above 36.
    return (code >= 20 && code <= 27) || code == 30 || (code >= 33 && code <= 36);
}

QStringList UserModeNames(const ViewSession& session, ModelCode code, int modeCount)
{
    QStringList names;
    if (ListsModesInTree(code)) {
        if (const ViewFrameServices* frame = session.FrameServices()) {
            for (const QString& text : frame->TopLevelTexts(SourceTreeIds::ID_USER_MODE_TREE_32)) {
                // Only the text up to the first dot is cut, so "3.Day.Night" gives "Day.Night"; a
                // text without a dot is kept whole.
                const qsizetype dot = text.indexOf(QLatin1Char('.'));
                names.append(dot < 0 ? text : text.mid(dot + 1));
            }
        }
        // Without frame services the list stays empty; these models do not fall back on the stored
        // scene names.
        return names;
    }
    const auto& scenes = session.Names().m_sceneNames;
    // Keeps the loop inside the stored names: a count of 20 over 16 names reads 16, and a negative
    // count reads none.
    const int count = std::clamp(modeCount, 0, static_cast<int>(scenes.size()));
    for (int i = 0; i < count; ++i) {
        names.append(scenes[i]);
    }
    return names;
}

} // namespace

namespace ScheduleDialogWiring {

ScheduleDialogContext ContextOf(const ViewSession& session)
{
    ScheduleDialogContext context;
    const DeviceType_State* model = session.DeviceType();
    context.language = session.Language();
    context.modelCode = session.Link().m_state.m_modelCode;
    context.modeCount = model != nullptr ? model->GetModeCount() : 0;
    context.modelFolder = session.GetModelConfigFolder();
    context.names = ScheduleNamesOf(model);
    context.link = session.Link().CurrentLink();
    // Must come after modelCode and modeCount are set, since both are read here. Without a device
    // type the count is 0, which leaves the list empty for models that use the stored names.
    context.userModeNames = UserModeNames(session, context.modelCode, context.modeCount);
    if (const ViewFrameServices* frame = session.FrameServices()) {
        context.sourceNames = frame->TopLevelTexts(session.GetSourceTreeId());
    }
    context.inputTypes = session.InputTypes().Names();
    return context;
}

void Open(const ViewSession& session, ScheduleRunControl& run, QWidget* parent)
{
    OpenScheduleDialog(parent, ContextOf(session), run);
}

} // namespace ScheduleDialogWiring
