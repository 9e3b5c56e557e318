#include "wall/commands/SourceSwitch.h"

#include "wall/model/CombinationSource.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallStateWindows.h"
#include "wall/session/ViewSession.h"

#include <memory>

namespace SourceSwitch {

CRectangle* RebuildForCurrentSource(ViewSession& session, int index)
{
    WallState& wall = session.Wall();
    const CRectangle* old = wall.m_pWindowList->At(index);
    if (old == nullptr) {
        return nullptr;
    }
    WindowRecord record = old->GetRecord();
    record.colour = wall.m_gridPenColour;
    record.source = session.Link().m_state.m_currentSource;
    const DeviceType_State* model = session.DeviceType();
    if (session.Link().m_state.m_deviceKind == DeviceKind::Processor && model != nullptr) {
        const int port = model->InputToPort(record.source.sourceNumber);
        if (port >= 1 && port <= kWindowInputSlots) {
            const auto slot = std::size_t(port - 1);
            record.attributes.crop = record.attributes.inputCrops[slot];
            record.attributes.part = record.attributes.inputPart[slot];
        }
    }
    return wall.ReplaceWindow(index, std::make_unique<CRectangle>(std::move(record)));
}

void FollowSourceChange(ViewSession& session, int combination)
{
    WallState& wall = session.Wall();
    const DeviceStateMirror& state = session.Link().m_state;
    SwitchCombinationSource(wall, combination, state.m_currentSource, state.m_deviceKind,
                            session.DeviceType());
    WallStateWindows windows(wall);
    RebuildWindowsForInputType(state.m_deviceKind, state.m_modelCode, session.DeviceType(),
                               session.InputTypes().Names(), state.m_currentSource, &windows);
    session.RefreshInputPane();
}

} // namespace SourceSwitch
