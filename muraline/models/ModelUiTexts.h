#pragma once

#include <QString>

#include <array>

// The texts the view hands to the model's user-interface set-up: eleven captions of the current
// language, the user's names of inputs 1 to 24 and the type names of inputs 1 to 24.
struct ModelUiTexts
{
    static constexpr int kCount = 59;
    static constexpr int kInputCount = 24;

    // The captions, in the record's order.
    static constexpr int kModeCaption1 = 0; // screen-mode command 33090
    static constexpr int kModeCaption2 = 1; // 33091
    static constexpr int kModeCaption3 = 2; // 33092
    static constexpr int kScreenConfigCaption = 3;
    static constexpr int kWall1Caption = 4;
    static constexpr int kWall2Caption = 5;
    static constexpr int kCopyModeCaption = 6;
    static constexpr int kExpandCaption = 7;
    static constexpr int kOutputPort1Caption = 8;
    static constexpr int kOutputPort2Caption = 9;
    static constexpr int kAllCaption = 10;
    static constexpr int kFirstName = 11;
    static constexpr int kFirstType = 35;

    std::array<QString, kCount> texts;

    // The user's name and the type name of input k (1 to 24); empty for any other k.
    QString Name(int input) const { return InputText(kFirstName, input); }
    QString Type(int input) const { return InputText(kFirstType, input); }

private:
    QString InputText(int first, int input) const
    {
        return input >= 1 && input <= kInputCount ? texts[std::size_t(first + input - 1)]
                                                  : QString();
    }
};
