#pragma once

#include "screens/dialogs/SeparationPortMapDlg.h"

// The port map of the separation models whose output cards carry six ports (model codes 103 to
// 105): 30 port buttons, five cards of six.
class C6OutputPortMapDlg : public SeparationPortMapDlg
{
public:
    static constexpr int IDD = 368;
    static constexpr int kPortButtons = 30;
    static constexpr int kButtonsPerRow = 6;

    C6OutputPortMapDlg(int language, const SixPortSetup& setup, const DeviceLinkRef& link,
                       QWidget* parent = nullptr)
        : SeparationPortMapDlg(IDD, kPortButtons, kButtonsPerRow, language, setup, link, parent)
    {}
};
