#include "wall/commands/SessionAdmission.h"

#include "wall/model/CRectangle.h"
#include "wall/session/WallSession.h"

WallEnvironment WithSessionAdmission(WallEnvironment environment, const WallSession& session)
{
    if (!environment.admission) {
        environment.admission = [&session](const CRectangle* previous,
                                           const CRectangle& candidate) {
            const RuleVerdict verdict = session.OpeningRules().CanOpenWindow(
                {.previous = previous, .candidate = &candidate});
            return verdict.allowed ? QString() : verdict.messageKey;
        };
    }
    return environment;
}
