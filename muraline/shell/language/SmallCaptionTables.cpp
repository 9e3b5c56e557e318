/*
 * Holds two constant caption tables and hands them out as spans over static storage, which stay
 * valid for the whole run.
 */
#include "shell/language/CaptionTables.h"

namespace {

// The number in a row, not its position, decides the slot it fills. FillRows decodes the texts
// with fromUtf8, so they must be stored as UTF-8.
constexpr CaptionRow kCropGridRows[] = {
    {286, "Grid Color:", "网格颜色:", "網格顏色:"},
    {287, "Accuracy:", "网格精度:", "網格精度:"},
    {288, "Moving:", "网格平移:", "網格平移:"},
    {289, "Crop Setting", "图像剪切", "圖像剪切"},
    {290, "X start:", "水平位置:", "水平位置:"},
    {291, "Y start:", "垂直位置:", "垂直位置:"},
    {292, "Width:", "水平大小:", "水平大小:"},
    {293, "Height:", "垂直大小:", "垂直大小:"},
    {294, "Brightness", "亮度", "亮度"},
    {295, "Contrast", "对比度", "對比度"},
    {296, "Red:", "红:", "紅:"},
    {297, "Green:", "绿:", "綠:"},
    {298, "Blue:", "蓝:", "藍:"},
};

// White, red, green and blue each fill two slots (red is 387 and 390), so a new wording has to go
// into both rows to stay consistent. The trailing spaces of 379 to 384 are copied as part of the
// caption.
constexpr CaptionRow kTreeRows[] = {
    {379, "Signal Source ", "信号源 ", "訊號源 "},
    {380, "User Mode ", "用户模式 ", "記憶模式 "},
    {381, "Preset Mode ", "预设模式 ", "預設模式 "},
    {382, "Layout Loop ", "场景轮巡 ", "場景輪巡 "},
    {383, "SourceGroup ", "信号源组 ", "訊號源組 "},
    {384, "grid    ", "网格    ", "網格    "},
    {385, "white", "白色", "白色"},
    {386, "black", "黑色", "黑色"},
    {387, "red", "红色", "紅色"},
    {388, "green", "绿色", "綠色"},
    {389, "blue", "蓝色", "藍色"},
    {390, "red", "红色", "紅色"},
    {391, "green", "绿色", "綠色"},
    {392, "yellow", "黄色", "黃色"},
    {393, "blue", "蓝色", "藍色"},
    {394, "magenta", "品红", "品紅"},
    {395, "cyan", "蓝绿", "藍綠"},
    {396, "white", "白色", "白色"},
    {397, "Single Loop Cycel", "单个轮巡循环", "單個輪巡循環"},
    {398, "All Loop Cycel", "所有轮巡循环", "所有輪巡循環"},
};

} // namespace

std::span<const CaptionRow> CaptionTables::CropGridRows()
{
    return kCropGridRows;
}

std::span<const CaptionRow> CaptionTables::TreeRows()
{
    return kTreeRows;
}
