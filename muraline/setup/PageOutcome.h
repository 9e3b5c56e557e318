#pragma once

// What Next on a wizard page comes to: the page to go to, or -1 to stay with the information
// to show.
struct PageOutcome
{
    int next = -1;
    const char* message = nullptr;
};
