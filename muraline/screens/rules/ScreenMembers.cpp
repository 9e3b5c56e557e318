/*
 * Holds the differences between the screen resolution dialogs in one constant table, so that the
 * form code can read a row's fields instead of knowing each dialog class. A caller gets its row
 * from Find and passes it back to Entries and HasLanguageEntries with the model code. EntrySize
 * then turns a name from such a list into numbers.
 */
#include "screens/rules/ScreenMembers.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace ScreenMembers {
namespace {

using enum ScreenDialogKind;
using enum ScreenSizeKind;
using enum ScreenOkCheck;

// {dialog, kind, resource, names, languageEntries, customIndex, customMostHeight, okCheck,
//  keepsLabel}
const std::array<ScreenMember, 10> kMembers = {{
    {CBCGPScreen406DDlg, TwoScreen, 241, ResolutionUser::Screen406, false, -1, 0, None, true},
    {CBCGPScreen406SDlg, TwoPort, 242, ResolutionUser::Screen406, false, -1, 0, None, true},
    {CBCGPScreen705DDlg, TwoScreen, 241, ResolutionUser::Screen705, true, 21, 1600, None, false},
    {CBCGPScreen705SDlg, TwoPort, 242, ResolutionUser::Screen705, true, 21, 1600, TotalPointLimit,
     false},
    {CBCGPScreen707DDlg, TwoScreen, 241, ResolutionUser::Screen707Screens, true, 15, 1600, None,
     false},
    {CBCGPScreen707SDlg, TwoPort, 242, ResolutionUser::Screen707Ports, false, -1, 0,
     TotalPointLimit, false},
    {CBCGPScreen713DDlg, TwoScreen, 241, ResolutionUser::Screen713Screens, true, 19, 2000,
     PixelLimit, false},
    {CBCGPScreen713SDlg, TwoPort, 242, ResolutionUser::Screen713Ports, true, 19, 2000, PixelLimit,
     false},
    {CBCGPScreenSingleDlg, OneScreen, 243, ResolutionUser::ScreenSingle, true, 9, 1600, PixelLimit,
     false},
    {CBCGPScreenVQ301Dlg, OneScreen, 293, ResolutionUser::ScreenVq301, false, -1, 0, None, true},
}};

} // namespace

const ScreenMember* Find(ScreenDialogKind dialog)
{
    // The rows have static storage, so the pointer stays valid and a form may hold a reference to
    // its row.
    const auto found = std::find_if(kMembers.begin(), kMembers.end(),
                                    [dialog](const ScreenMember& m) { return m.dialog == dialog; });
    return found == kMembers.end() ? nullptr : &*found;
}

std::span<const char* const> Entries(const ScreenMember& member, ModelCode modelCode)
{
    return ResolutionNames::NamesFor(member.names, modelCode);
}

bool HasLanguageEntries(const ScreenMember& member, ModelCode modelCode)
{
    // Dialog and model must both match: for model 8 the two-port 705 row keeps its language
    // entries, the two-screen one does not.
    const bool leftOutForShortList =
        (member.dialog == CBCGPScreen705DDlg || member.dialog == CBCGPScreen713DDlg) &&
        modelCode == kShortListModel;
    return member.languageEntries && !leftOutForShortList;
}

QSize EntrySize(const char* entry)
{
    // The anchors require the whole name to be a size: "1024x768" gives 1024 and 768, while
    // "1024x768 60Hz" does not match.
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)[*x](\\d+)$"));
    const QRegularExpressionMatch match = kSize.match(QLatin1String(entry));
    if (!match.hasMatch()) {
        // A default QSize has width and height -1, so isValid() is false.
        return {};
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace ScreenMembers
