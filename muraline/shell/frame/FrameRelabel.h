#pragma once

class FrameElementNames;
class LanguageText;

// Names the frame's title, caption bar, outlook pages, ribbon categories and panels, grid colours
// and pane labels from the caption tables of `texts`, then lays the ribbon out again.
void RenameFrameElements(const LanguageText& texts, FrameElementNames& frame);
