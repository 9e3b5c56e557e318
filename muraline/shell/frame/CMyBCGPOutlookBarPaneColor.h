#pragma once

#include "shell/frame/EdgeBlendingPane.h"

// The colour pane of the edge-blending kind: brightness and contrast of red, green and blue with
// their sync switches, and the buttons of the blend, dark-frame, curve and gamut dialogs.
class CMyBCGPOutlookBarPaneColor : public EdgeBlendingPane
{
public:
    explicit CMyBCGPOutlookBarPaneColor(QWidget* parent = nullptr);
};
