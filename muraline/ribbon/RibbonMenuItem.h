#pragma once

#include <QString>

// One item of a ribbon button's drop-down menu: choosing it sends its command.
struct RibbonMenuItem
{
    int command = 0;
    QString text;
};
