/*
 * Fills an empty admission with a check against the opening rules, which answers an empty text for
 * an allowed window and the verdict's message key for a refused one.
 */
#include "wall/commands/SessionAdmission.h"

#include "wall/api/WallTrees.h"
#include "wall/model/CRectangle.h"
#include "wall/model/WindowOpeningRules.h"

WallEnvironment WithSessionAdmission(WallEnvironment environment, const WallTrees& trees)
{
    if (!environment.admission) {
        environment.admission = [&trees](const CRectangle* previous, const CRectangle& candidate) {
            const RuleVerdict verdict =
                trees.OpeningRules().CanOpenWindow({.previous = previous, .candidate = &candidate});
            return verdict.allowed ? QString() : verdict.messageKey;
        };
    }
    return environment;
}
