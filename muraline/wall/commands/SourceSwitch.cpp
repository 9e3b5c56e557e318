#include "wall/commands/SourceSwitch.h"

#include "wall/model/CombinationSource.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallStateWindows.h"
#include "wall/session/WallSession.h"

#include <memory>
#include <optional>

namespace SourceSwitch {

namespace {

CRectangle* Rebuild(WallSession& session, int index, const SourceRef& source,
                    std::optional<ColorRef> colour)
{
    WallState& wall = session.Wall();
    const CRectangle* old = wall.m_pWindowList->At(index);
    if (old == nullptr) {
        return nullptr;
    }
    WindowRecord record = old->GetRecord();
    if (colour) {
        record.colour = *colour;
    }
    record.source = source;
    const DeviceType_State* model = session.Profile().DeviceType();
    if (session.Profile().Kind() == DeviceKind::Processor && model != nullptr) {
        const int port = model->InputToPort(record.source.sourceNumber);
        if (port >= 1 && port <= kWindowInputSlots) {
            const auto slot = std::size_t(port - 1);
            record.attributes.crop = record.attributes.inputCrops[slot];
            record.attributes.part = record.attributes.inputPart[slot];
        }
    }
    return wall.ReplaceWindow(index, std::make_unique<CRectangle>(std::move(record)));
}

} // namespace

CRectangle* RebuildForCurrentSource(WallSession& session, int index)
{
    return Rebuild(session, index, session.ChosenSource().CurrentSource(),
                   session.Wall().m_gridPenColour);
}

CRectangle* RebuildWithSource(WallSession& session, int index, const SourceRef& source)
{
    return Rebuild(session, index, source, std::nullopt);
}

void FollowSourceChange(WallSession& session, int combination)
{
    WallState& wall = session.Wall();
    SwitchCombinationSource(wall, combination, session.ChosenSource().CurrentSource(),
                            session.Profile().Kind(), session.Profile().DeviceType());
    FollowInputChange(session);
}

void FollowInputChange(WallSession& session)
{
    WallStateWindows windows(session.Wall());
    RebuildWindowsForInputType(session.Profile().Kind(), session.Profile().Model(),
                               session.Profile().DeviceType(), session.InputTypes().Names(),
                               session.ChosenSource().CurrentSource(), &windows);
    session.RefreshInputPane();
}

} // namespace SourceSwitch
