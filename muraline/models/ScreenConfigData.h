#pragma once

// The screen dialogs of the models; the model table reads them, nothing else does.

#include "models/ScreenConfigEdit.h"

#include <array>

namespace ScreenConfigData {

using enum ScreenDialogKind;

// {cells, firstCellOnly, giveMode, size, totals, giveTotals, grid, resetViewOnAnyChange}
inline constexpr ScreenEditFields kVq301{
    1, false, false, SizeUse::None, TotalsUse::Recomputed, false, GridUse::None, true};
inline constexpr ScreenEditFields kSingle{
    1, false, false, SizeUse::Compared, TotalsUse::Recomputed, false, GridUse::None, false};
// The configuration dialog computes its own totals; it starts from the layout's, so that a
// dialog confirmed without a change also leaves the totals as they were.
inline constexpr ScreenEditFields kConfig{
    4, false, true, SizeUse::None, TotalsUse::FromDialog, true, GridUse::None, false};
inline constexpr ScreenEditFields kConfigWithSize{
    4, false, true, SizeUse::WrittenUnchecked, TotalsUse::FromDialog, true, GridUse::None, false};
inline constexpr ScreenEditFields kConfigTotalsCompared{
    4, false, true, SizeUse::None, TotalsUse::FromDialogCompared, true, GridUse::None, false};
inline constexpr ScreenEditFields kTwoPort{
    2, false, false, SizeUse::Compared, TotalsUse::FromDialog, true, GridUse::None, false};
inline constexpr ScreenEditFields kTwoScreenCopy{
    2, true, false, SizeUse::Compared, TotalsUse::Recomputed, false, GridUse::None, false};
inline constexpr ScreenEditFields kTwoScreenByWall{
    2, false, false, SizeUse::Compared, TotalsUse::ByCurrentWall, false, GridUse::None, false};
inline constexpr ScreenEditFields kScreenParam{
    16, false, false, SizeUse::Compared, TotalsUse::Recomputed, false, GridUse::Given, false};
inline constexpr ScreenEditFields kScreenParamGrid{
    16, false, false, SizeUse::Compared, TotalsUse::Recomputed, false, GridUse::Editable, false};

// Mode 1 on one output with two ports, modes 3 and 4 on two screens; no dialog in other modes.
constexpr std::array<ScreenDialogRule, 2> PortsAndScreens(ScreenDialogKind portDialog,
                                                          ScreenDialogKind screenDialog,
                                                          int widthLimit, ModelCode screenCode)
{
    return {{{kMode1, portDialog, &kTwoPort, kNoModelCode, widthLimit, ModeFlagUse::Set},
             {kMode3 | kMode4, screenDialog, &kTwoScreenCopy, screenCode, 0, ModeFlagUse::Set}}};
}

inline constexpr ScreenDialogRule kDialogs301[] = {
    {kAnyMode, CBCGPScreenVQ301Dlg, &kVq301, kNoModelCode, 0, ModeFlagUse::Clear}};
// 402 and 703.
inline constexpr ScreenDialogRule kDialogsSingle[] = {
    {kAnyMode, CBCGPScreenSingleDlg, &kSingle, kNoModelCode, 0, ModeFlagUse::Clear}};
// 404 and 727.
inline constexpr ScreenDialogRule kDialogsConfig[] = {
    {kAnyMode, CBCGPScreenConfigDlg, &kConfig, kOwnModelCode, 0, ModeFlagUse::Clear}};
// 727N and 412L.
inline constexpr ScreenDialogRule kDialogsConfigWithSize[] = {
    {kAnyMode, CBCGPScreenConfigDlg, &kConfigWithSize, kOwnModelCode, 0, ModeFlagUse::Clear}};
// The 313 has no code of its own; its dialog makes the 717's choices.
inline constexpr ScreenDialogRule kDialogs313[] = {
    {kAnyMode, CBCGPScreenConfigDlg, &kConfigTotalsCompared, 5, 0, ModeFlagUse::Clear}};
inline constexpr auto kDialogs408 =
    PortsAndScreens(CBCGPScreen406SDlg, CBCGPScreen406DDlg, 0, kNoModelCode);
inline constexpr ScreenDialogRule kDialogs705[] = {
    {kAnyMode, CBCGPScreen705SDlg, &kTwoPort, kNoModelCode, 4096, ModeFlagUse::WhenModeOne}};
inline constexpr auto kDialogs711A =
    PortsAndScreens(CBCGPScreen705SDlg, CBCGPScreen705DDlg, 2560, kOwnModelCode);
inline constexpr auto kDialogs711B =
    PortsAndScreens(CBCGPScreen705SDlg, CBCGPScreen705DDlg, 2048, kOwnModelCode);
inline constexpr auto kDialogs711C =
    PortsAndScreens(CBCGPScreen705SDlg, CBCGPScreen705DDlg, 4096, kOwnModelCode);
inline constexpr auto kDialogs707 =
    PortsAndScreens(CBCGPScreen707SDlg, CBCGPScreen707DDlg, 2560, kNoModelCode);
inline constexpr auto kDialogs709 =
    PortsAndScreens(CBCGPScreen707SDlg, CBCGPScreen707DDlg, 4096, kNoModelCode);
// 713, 717 and 717D show the 713's dialogs.
inline constexpr ScreenDialogRule kDialogs713[] = {
    {kMode1 | kMode3, CBCGPScreen713SDlg, &kTwoPort, kNoModelCode, 0, ModeFlagUse::WhenModeOne},
    {kMode4, CBCGPScreen713DDlg, &kTwoScreenCopy, 4, 0, ModeFlagUse::Set},
    {kMode2, CBCGPScreen713DDlg, &kTwoScreenByWall, 4, 0, ModeFlagUse::Clear}};
// Mode 4 opens nothing: the dialog could keep none of its edits there.
inline constexpr ScreenDialogRule kDialogs3500A[] = {{kAnyMode & ~kMode4, CBCGPScreen713DDlg,
                                                      &kTwoScreenByWall, kOwnModelCode, 0,
                                                      ModeFlagUse::Clear}};
// The 729 branch.
inline constexpr ScreenDialogRule kDialogsParam[] = {
    {kAnyMode, CScreenParamConfigDlg, &kScreenParam, kOwnModelCode, 0, ModeFlagUse::Clear}};
// 3100 and 3150 also set the grid.
inline constexpr ScreenDialogRule kDialogsParamGrid[] = {
    {kAnyMode, CScreenParamConfigDlg, &kScreenParamGrid, kOwnModelCode, 0, ModeFlagUse::Clear}};

} // namespace ScreenConfigData
