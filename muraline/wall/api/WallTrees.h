#pragma once

class SourceTreeQuery;
class WindowOpeningRules;

// What the wall answers of the frame's source trees and of the windows it would open, for the
// current kind, model and wall. The commands of the wall and of its siblings take it in place of
// the wall session. UI thread only.
class WallTrees
{
public:
    virtual ~WallTrees() = default;

    // The control id of the source tree of the current kind and model.
    virtual int GetSourceTreeId() const = 0;
    // The frame's source trees read as sources.
    virtual SourceTreeQuery SourceTrees() const = 0;
    // The window-opening rules for the current limits and sources.
    virtual WindowOpeningRules OpeningRules() const = 0;

protected:
    WallTrees() = default;
    WallTrees(const WallTrees&) = default;
    WallTrees& operator=(const WallTrees&) = default;
};
