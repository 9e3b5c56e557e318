#pragma once

#include <QString>

// One screen group (wall) of the view; the view holds eight, numbered 1 to 8. The grid of the
// group is given as the texts that the screen dialogs edit.
struct ScreenGroupInfo
{
    QString columnCountText;
    QString rowCountText;
};
