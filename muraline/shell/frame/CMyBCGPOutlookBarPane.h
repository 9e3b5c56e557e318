#pragma once

#include "shell/frame/EdgeBlendingPane.h"

// The grid pane of the edge-blending kind: grid colour, accuracy, horizontal shift, the rotation
// dialog's button, and the crop with its OK button.
class CMyBCGPOutlookBarPane : public EdgeBlendingPane
{
public:
    explicit CMyBCGPOutlookBarPane(QWidget* parent = nullptr);

    // The labels, and the grid colour list refilled with the language's colour names, its
    // selection kept.
    void Relabel(const LanguageText& texts) override;
};
