/*
 * Gathers what the settings need from a session stack into one SettingsParts, so that tests build
 * controllers and click handlers from the same set. The parts come from the stack's wall session
 * and device session, which must outlive whatever uses the result.
 */
#pragma once

#include "SessionStack.h"
#include "settings/SettingsParts.h"

// The settings' parts of a session, as the program hands them over.
inline SettingsParts SettingsPartsOf(SessionStack& stack)
{
    WallSession& session = stack.wall;
    DeviceSession& device = stack.device;
    return {session.Profile(),
            session.Wall(),
            session.Names(),
            session.SourceRecords(),
            session.InputTypes(),
            session.Inputs(),
            device.Timers(),
            session.Allotype(),
            session,
            session,
            session,
            session,
            session,
            session.FrameServices(),
            session.Gaps(),
            session.Running(),
            session.Programs(),
            session.ChosenSource(),
            stack.outputColours,
            stack.audioSync,
            session.UserModes(),
            session.Schedule(),
            device.Status(),
            device.SyncProbe(),
            [&device] { return device.LinkOf(LinkPath::Network); },
            [&device](bool on) {
                // Capturing the reference binds the device session itself, so the call stays valid
                // after this function returns.
                device.SetEchoOn(on);
            }};
}
