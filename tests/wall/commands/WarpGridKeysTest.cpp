/*
 * Checks the codes WarpGridKeyCode gives for a table of Qt keys, where an empty optional marks a
 * key without a code.
 */
#include "wall/commands/WarpGridKeys.h"

#include <Qt>

#include <gtest/gtest.h>

TEST(WarpGridKeysTest, QtKeysBecomeTheVirtualKeyCodesTheGridLibraryReads)
{
    // Digits and letters are tested at both ends; F13 lies just past the last function key that
    // has a code.
    struct Case
    {
        int qtKey;
        std::optional<unsigned> code;
    } const cases[] = {
        {Qt::Key_Backspace, 0x08u}, {Qt::Key_Enter, 0x0Du}, {Qt::Key_Return, 0x0Du},
        {Qt::Key_Escape, 0x1Bu},    {Qt::Key_Left, 0x25u},  {Qt::Key_Down, 0x28u},
        {Qt::Key_0, 0x30u},         {Qt::Key_9, 0x39u},     {Qt::Key_A, 0x41u},
        {Qt::Key_Z, 0x5Au},         {Qt::Key_F1, 0x70u},    {Qt::Key_F8, 0x77u},
        {Qt::Key_F12, 0x7Bu},       {Qt::Key_F13, {}},      {Qt::Key_Tab, {}},
        {Qt::Key_Home, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WarpGridKeyCode(c.qtKey), c.code) << c.qtKey;
    }
}
