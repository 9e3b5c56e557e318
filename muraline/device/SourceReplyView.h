#pragma once

#include <optional>

// What the replies of the inputs (their size and flag) need of the main view: where an input that
// a reply names stands in the per-input tables, and the input size of the edge-blending kind.
// UI thread only.
class SourceReplyView
{
public:
    virtual ~SourceReplyView() = default;

    // The model object's 0-based input for a reply's source code; empty without a model object.
    virtual std::optional<int> SourceCodeToInput(int code) const = 0;
    // The source tree of the current kind: its number of items, and whether item n (from 1,
    // top-level items and children counted together) is a child item.
    virtual int GetSourceTreeItemCount() const = 0;
    virtual bool IsSourceSubItem(int item) const = 0;

    // The input size of the edge-blending kind, for the warp-grid library (input_w, input_h).
    virtual void SetWarpInputSize(int width, int height) = 0;
};
