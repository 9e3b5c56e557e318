#include "screens/rules/ScreenMembers.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace ScreenMembers {
namespace {

constexpr std::array<const char*, 7> k406 = {"1920*1080", "1100*1920", "1200*1750", "1366*1600",
                                             "1500*1450", "1700*1300", "1800*1200"};
constexpr std::array<const char*, 21> k705 = {
    "800*600",   "1024*768",  "1280*768",  "1280*720",  "1280*800",  "1280*960",  "1280*1024",
    "1360*768",  "1366*768",  "1400*1050", "1440*900",  "1600*900",  "1600*1200", "1680*1050",
    "1920*1080", "1920*1200", "2048*1152", "2048*1200", "1800*1300", "1700*1400", "1536*1536"};
constexpr std::array<const char*, 15> k707Screens = {
    "1024*768",  "1440*900",  "1280*1024", "1600*1200", "1680*1050",
    "1920*1080", "1920*1200", "2048*1152", "1536*1536", "1366*768",
    "1280*720",  "1024*1280", "2048*640",  "2304*1152", "2560*816"};
constexpr std::array<const char*, 14> k707Ports = {
    "1024*768",  "1440*900",  "1280*1024", "1600*1200", "1680*1050", "1920*1080", "1920*1200",
    "2048*1152", "1536*1536", "1366*768",  "2048*1200", "1800*1300", "1700*1400", "2048*1024"};
constexpr std::array<const char*, 19> k713 = {
    "1024*768",  "1280*720",  "1280*768",  "1280*800", "1280*960",  "1280*1024", "1360*768",
    "1366*768",  "1400*1050", "1440*900",  "1600*900", "1600*1200", "1680*1050", "1920*1080",
    "1920*1200", "2048*1152", "1536*1536", "2560*960", "3840*660"};
constexpr int k713ShortLength = 14;
constexpr std::array<const char*, 9> kOneScreen = {"1024*768",  "1280*1024", "1366*768",
                                                   "1440*900",  "1600*1200", "1680*1050",
                                                   "1920*1080", "1920*1200", "2048*1152"};
constexpr std::array<const char*, 11> k301 = {"852x480",  "1024x768",  "1280x1024", "1366x768",
                                              "1440x900", "1680x1050", "1920x1080", "1920x1200",
                                              "800x600",  "640x480",   "1600x1200"};

using enum ScreenDialogKind;
using enum ScreenSizeKind;
using enum ScreenOkCheck;

// {dialog, kind, resource, entries, languageEntries, customIndex, customMostHeight, okCheck,
//  keepsLabel}
const std::array<ScreenMember, 10> kMembers = {{
    {CBCGPScreen406DDlg, TwoScreen, 241, k406, false, -1, 0, None, true},
    {CBCGPScreen406SDlg, TwoPort, 242, k406, false, -1, 0, None, true},
    {CBCGPScreen705DDlg, TwoScreen, 241, k705, true, 21, 1600, None, false},
    {CBCGPScreen705SDlg, TwoPort, 242, k705, true, 21, 1600, TotalPointLimit, false},
    {CBCGPScreen707DDlg, TwoScreen, 241, k707Screens, true, 15, 1600, None, false},
    {CBCGPScreen707SDlg, TwoPort, 242, k707Ports, false, -1, 0, TotalPointLimit, false},
    {CBCGPScreen713DDlg, TwoScreen, 241, k713, true, 19, 2000, PixelLimit, false},
    {CBCGPScreen713SDlg, TwoPort, 242, k713, true, 19, 2000, PixelLimit, false},
    {CBCGPScreenSingleDlg, OneScreen, 243, kOneScreen, true, 9, 1600, PixelLimit, false},
    {CBCGPScreenVQ301Dlg, OneScreen, 293, k301, false, -1, 0, None, true},
}};

} // namespace

const ScreenMember* Find(ScreenDialogKind dialog)
{
    const auto found = std::find_if(kMembers.begin(), kMembers.end(),
                                    [dialog](const ScreenMember& m) { return m.dialog == dialog; });
    return found == kMembers.end() ? nullptr : &*found;
}

std::span<const char* const> Entries(const ScreenMember& member, ModelCode modelCode)
{
    if (member.dialog == CBCGPScreen713DDlg && modelCode == kShortListModel) {
        return member.entries.first(k713ShortLength);
    }
    return member.entries;
}

bool HasLanguageEntries(const ScreenMember& member, ModelCode modelCode)
{
    const bool leftOutForShortList =
        (member.dialog == CBCGPScreen705DDlg || member.dialog == CBCGPScreen713DDlg) &&
        modelCode == kShortListModel;
    return member.languageEntries && !leftOutForShortList;
}

QSize EntrySize(const char* entry)
{
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)[*x](\\d+)$"));
    const QRegularExpressionMatch match = kSize.match(QLatin1String(entry));
    if (!match.hasMatch()) {
        return {};
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace ScreenMembers
