#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

// The names of a seams struct's members that are left empty, in the order given: each pair is a
// member's name and whether it is set. Each dialogs struct's MissingSeams() answers through it, so
// that a test of the program's wiring can name every seam the program forgot to fill.
inline std::vector<const char*>
UnsetSeams(std::initializer_list<std::pair<const char*, bool>> seams)
{
    std::vector<const char*> missing;
    for (const auto& [name, set] : seams) {
        if (!set) {
            missing.push_back(name);
        }
    }
    return missing;
}
