#pragma once

// What the results of saving a user mode need of the main view. UI thread only.
class UserModeReplyView
{
public:
    virtual ~UserModeReplyView() = default;

    // Closes the fusion progress dialog when it is open.
    virtual void CloseFusionProgress() = 0;
    // Writes the user modes' saved flags, names and ids into "Setting.ini".
    virtual void SaveUseModeNames(int flag) = 0;
};
