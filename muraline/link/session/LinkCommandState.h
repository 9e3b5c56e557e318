#pragma once

#include <QString>

// How a ribbon command of the link shows: enabled, checked, and its caption in the view's
// language.
struct LinkCommandState
{
    bool enabled = true;
    bool checked = false;
    QString caption;
};
