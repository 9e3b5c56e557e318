/*
 * Assembles the sources' parts from the profile, facts and sessions of one SessionStack, adding a
 * newly made programs object and tree host on each call. The language and the source trees are
 * passed as functions, so they are looked up when asked for.
 */
#pragma once

#include "SessionStack.h"
#include "sources/SourcesParts.h"
#include "wall/session/SessionPrograms.h"
#include "wall/session/SessionSourceTreeHost.h"

#include <memory>

// The inputs' parts of a session, as the program hands them over.
inline SourcesParts SourcesPartsOf(SessionStack& stack)
{
    DeviceSession& device = stack.device;
    // Both references name members of stack and are captured by the lambdas below, so stack must
    // outlive the returned parts.
    WallSession& session = stack.wall;
    return {stack.profile,
            session.Wall(),
            stack.inputSignals,
            session.InputTypes(),
            session.SourceRecords(),
            device.Status(),
            device.Answers(),
            session.FrameServices(),
            session,
            std::make_shared<SessionPrograms>(session),
            std::make_shared<SessionSourceTreeHost>(session),
            [&device] { return device.Language(); },
            [&session] {
                return session.SourceTrees();
            }};
}
