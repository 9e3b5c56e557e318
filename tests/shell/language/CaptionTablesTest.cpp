/*
 * Checks the caption tables that LanguageText's Fill methods write into numbered slots, in English
 * (0), simplified Chinese (1) and traditional Chinese (2). Most tests compare objects from Filled,
 * which runs the five fills for one language. The others call single fills on one object, to see
 * which slots a fill writes and that a later fill replaces the texts of an earlier one.
 */
#include "shell/language/LanguageText.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Runs the five fills on one object. A fill leaves the slots of other tables alone, so all five
// are needed before the slots from 3 up can be compared.
LanguageText Filled(int language)
{
    LanguageText texts;
    texts.FillRibbonCaptions(language);
    texts.FillPaneCaptions(language);
    texts.FillCropGridCaptions(language);
    texts.FillMenuCaptions(language);
    texts.FillTreeCaptions(language);
    return texts;
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Captions with no text in any language.
const std::set<int> kBlank = {41, 57};

} // namespace

TEST(CaptionTablesTest, TellingRowsInTheThreeLanguages)
{
    struct Row
    {
        int caption;
        const char* english;
        const char* simplified;
        const char* traditional;
    };
    // Texts are compared exactly, so padding, full-width colons and line breaks count. Caption 17
    // in English has two spaces before the word and one after it, and caption 189 breaks its
    // Chinese text with "\r\n".
    const Row rows[] = {
        {3, "Select", "设备选择", "設備選擇"},
        {4, "Connect", "连接设备", "連接設備"},
        {17, "  Sync ", "  同步  ", "  同步  "},
        {65, "Reminder On", "连接提示开  ", "連接提示開  "},
        {78, "Communicate State:", "通讯状态:", "通訊狀態:"},
        {79, "Connect Success!", "连接成功!", "連接成功!"},
        {80, "DisConnect!", "连接断开!", "連接斷開!"},
        {81, "Hardware ID:", "设备型号：", "設備型號："},
        {82, "Processor", "处理器", "處理器"},
        {83, "Video Wall", "拼接器", "拼接器"},
        {84, "Edge Blending", "融合器", "融合器"},
        {85, "Video Wall", "拼接器", "拼接器"},
        {86, "Save Mode 1", "保存模式 1", "儲存記憶 1"},
        {97, "Save Mode 12", "保存模式 12", "儲存記憶 12"},
        {124, "Daul Mode", "双画面模式", "雙畫面模式"},
        {189, "OK", "确\r\n定", "確\r\n定"},
        {200, "Video Control", "设备控制平台", "設備控制平台"},
        {201, "Simulation of operating area", "模拟操作区", "模擬操作區"},
        {203, "Signal Source", "信号源管理", "訊號源管理"},
        {210, "User Mode", "用户模式", "記憶模式"},
        {212, "Preedit", "预编辑", "預編輯"},
        {216, "Devices", "设备", "設備"},
        {218, "MainFunctions", "主功能区", "主功能區"},
        {280, "Live Mode", "现场模式", "現場模式"},
        {286, "Grid Color:", "网格颜色:", "網格顏色:"},
        {293, "Height:", "垂直大小:", "垂直大小:"},
        {298, "Blue:", "蓝:", "藍:"},
        {299, "USBFile ", "USB文件 ", "USB文件 "},
        {310, "Save Mode ", "保存模式 ", "儲存記憶 "},
        {323, "Window Info", "画面信息", "畫面信息"},
        {355, "Invoke Mode", "调用模式", "讀取記憶"},
        {378, "Delete Rstp Stream", "删除窗口码流", "刪除窗口碼流"},
        {379, "Signal Source ", "信号源 ", "訊號源 "},
        {384, "grid    ", "网格    ", "網格    "},
        {394, "magenta", "品红", "品紅"},
        {398, "All Loop Cycel", "所有轮巡循环", "所有輪巡循環"},
    };
    const LanguageText english = Filled(0);
    const LanguageText simplified = Filled(1);
    const LanguageText traditional = Filled(2);
    for (const Row& row : rows) {
        EXPECT_EQ(english.Caption(row.caption), Utf8(row.english)) << row.caption;
        EXPECT_EQ(simplified.Caption(row.caption), Utf8(row.simplified)) << row.caption;
        EXPECT_EQ(traditional.Caption(row.caption), Utf8(row.traditional)) << row.caption;
    }
}

TEST(CaptionTablesTest, EveryRowIsTranslatedExceptTheSharedOnes)
{
    // Names and numbers: "EDID", "QFS", "V 4.1", "2D".
    const std::set<int> shared = {39, 160, 202, 333};
    const LanguageText english = Filled(0);
    const LanguageText simplified = Filled(1);
    const LanguageText traditional = Filled(2);
    // Slots 0 to 2 hold the names of the languages themselves, which do not depend on the language
    // filled in, so the walk starts at 3.
    for (int n = 3; n < LanguageText::kCaptionCount; ++n) {
        if (kBlank.count(n) != 0) {
            EXPECT_TRUE(english.Caption(n).isEmpty() && simplified.Caption(n).isEmpty() &&
                        traditional.Caption(n).isEmpty())
                << n;
            continue;
        }
        EXPECT_FALSE(english.Caption(n).isEmpty()) << n;
        EXPECT_FALSE(simplified.Caption(n).isEmpty()) << n;
        EXPECT_FALSE(traditional.Caption(n).isEmpty()) << n;
        // True only if all three texts agree. Caption 17 reads alike in both Chinese tables but
        // differs in English, so it counts as translated.
        const bool same = english.Caption(n) == simplified.Caption(n) &&
                          english.Caption(n) == traditional.Caption(n);
        // Works in both directions: a row left untranslated fails, and so does a row listed as
        // shared whose texts differ.
        EXPECT_EQ(same, shared.count(n) != 0) << n;
    }
}

TEST(CaptionTablesTest, NumberedMenuCaptionsAreFormedFromTheirPrefix)
{
    LanguageText texts;
    // Slot 310 holds the prefix with its trailing space, and 311 to 322 append 1 to 12 to it.
    // Slots 300 to 309 are formed the same way from the prefix in 299.
    texts.FillMenuCaptions(2);
    EXPECT_EQ(texts.Caption(310), Utf8("儲存記憶 "));
    EXPECT_EQ(texts.Caption(311), Utf8("儲存記憶 1"));
    EXPECT_EQ(texts.Caption(322), Utf8("儲存記憶 12"));
    // Filling the same object again must rebuild the numbered captions too, not just the prefix;
    // 322 changes from the Chinese text to "Save Mode 12".
    texts.FillMenuCaptions(0);
    EXPECT_EQ(texts.Caption(300), QStringLiteral("USBFile 1"));
    EXPECT_EQ(texts.Caption(309), QStringLiteral("USBFile 10"));
    EXPECT_EQ(texts.Caption(322), QStringLiteral("Save Mode 12"));
}

TEST(CaptionTablesTest, OtherLanguageNumbersGiveEnglish)
{
    const LanguageText english = Filled(0);
    // Numbers just outside 0 to 2 on both sides, and one further away.
    for (const int language : {9, -1, 3}) {
        const LanguageText other = Filled(language);
        for (int n = 0; n < LanguageText::kCaptionCount; ++n) {
            EXPECT_EQ(other.Caption(n), english.Caption(n)) << language << " " << n;
        }
    }
}

TEST(CaptionTablesTest, EachFillTouchesOnlyItsTable)
{
    LanguageText texts;
    texts.FillRibbonCaptions(1);
    EXPECT_EQ(texts.Caption(0), Utf8("English - 英语（美国）"));
    EXPECT_EQ(texts.Caption(3), Utf8("设备选择"));
    EXPECT_EQ(texts.Caption(198), Utf8("暗场补偿"));
    // The ribbon table ends at 198, so 199 is the first slot past it; the other numbers belong to
    // tables that have not been filled.
    for (const int untouched : {199, 286, 299, 300, 379}) {
        EXPECT_TRUE(texts.Caption(untouched).isEmpty()) << untouched;
    }
    // A different language on purpose: slot 3 must keep its simplified text while 285, within the
    // pane table, becomes traditional. Slot 286 is the first one past that table.
    texts.FillPaneCaptions(2);
    EXPECT_EQ(texts.Caption(3), Utf8("设备选择"));
    EXPECT_EQ(texts.Caption(285), Utf8("預編輯"));
    EXPECT_TRUE(texts.Caption(286).isEmpty());
}
