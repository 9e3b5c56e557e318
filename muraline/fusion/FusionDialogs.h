#pragma once

#include <QString>

#include <functional>
#include <vector>

// What the fusion controller shows, filled by the program in one place.
struct FusionDialogs
{
    // Draws the edited channel's preview again.
    std::function<void()> repaintPreview;
    // A line in the status pane (a push that could not go out).
    std::function<void(const QString& text)> showStatus;

    std::vector<const char*> MissingSeams() const
    {
        std::vector<const char*> missing;
        if (!repaintPreview) {
            missing.push_back("repaintPreview");
        }
        if (!showStatus) {
            missing.push_back("showStatus");
        }
        return missing;
    }
};
