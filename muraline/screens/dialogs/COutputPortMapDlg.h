#pragma once

#include "screens/dialogs/SeparationPortMapDlg.h"

// The port map of the separation models 101, 102 and 106 to 109: 32 port buttons, eight cards of
// four.
class COutputPortMapDlg : public SeparationPortMapDlg
{
public:
    static constexpr int IDD = 367;
    static constexpr int kPortButtons = 32;
    static constexpr int kButtonsPerRow = 4;

    COutputPortMapDlg(int language, const SixPortSetup& setup, const DeviceLinkRef& link,
                      QWidget* parent = nullptr)
        : SeparationPortMapDlg(IDD, kPortButtons, kButtonsPerRow, language, setup, link, parent)
    {}
};
