#pragma once

#include <QString>

#include <array>

// The texts the view hands to the model's user-interface set-up: eleven captions of the current
// language, the user's names of inputs 1 to 24 and the type names of inputs 1 to 24.
struct ModelUiTexts
{
    static constexpr int kCount = 59;

    std::array<QString, kCount> texts;
};
