#pragma once

#include <QString>

#include <array>

// What Next on a wizard page comes to: the page to go to, or -1 to stay with the information
// to show and the values it names (the limit that refused the entry), one for each "%s".
struct PageOutcome
{
    int next = -1;
    const char* message = nullptr;
    std::array<QString, 3> inserts = {};
};
