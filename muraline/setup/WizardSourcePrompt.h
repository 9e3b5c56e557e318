#pragma once

#include "wall/commands/SourceGroupPrompt.h"

#include <vector>

// The wizard's windows against the rule of the input pane: inputs of one input card exclude each
// other, so windows on two inputs of one card end on one of them. Before a page hands its sources
// on, the operator is asked as the input pane asks when a window opens beside another input of
// its card.
namespace WizardSourcePrompt {

// Whether windows on `sources` (source numbers, window 1 first) may open together. The windows are
// taken as opening one after another on an empty wall; the first that would show another input of
// a card already shown asks the input pane's prompt (a new window), which decides and keeps its
// switch as it does for the input pane. True at once when no two windows share a card, or outside
// the processor kind. The prompt's texts, the device and the names must outlive the call.
bool Confirm(const std::vector<int>& sources, const LanguageText& texts,
             const CurrentDevice& device, ViewNames& names, const SourceGroupPromptDialog& dialog);

} // namespace WizardSourcePrompt
