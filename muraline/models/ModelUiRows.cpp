/*
 * Describes for each model how the main frame is set up: the categories and outlook pages shown or
 * hidden, the contents of the ribbon panels, the source buttons, the source tree and the input
 * pane. Element lists go into panel tables, and these go with the step lists into one Row per
 * model, put together by small constexpr builders that nest in kRows. Rows hold spans of the
 * arrays, not copies, so one list serves several models and a change to it reaches all of them.
 * RowOf and Rows only read the finished table.
 */
#include "models/ModelUiRows.h"

#include <algorithm>
#include <iterator>

namespace ModelUiRows {
namespace {

// Command 0 marks a separator in an element list; no entry of ModelRibbonCatalogue has that
// command.
constexpr ElementRef Sep{0};

// Writes a picture next to the command for the places where models differ. Command 33090 has
// picture 3 in the catalogue, but is listed with 17 in kCopyModes and with 1 in kModes313.
constexpr ElementRef WithImage(int command, int image)
{
    return {command, image};
}

// Categories -----------------------------------------------------------------------------------

constexpr Step kCategories301Rights[] = {{13, true}, {14, true}, {10, false}};
// The counterpart of kCategories301Rights: 13 and 10 change places, one shown and the other
// hidden, while 14 is shown by both. Each list names all three, so that applying one undoes the
// other.
constexpr Step kCategories301User[] = {{13, false}, {10, true}, {14, true}};
// Only hides; the categories that the 301 shows come from the two lists above.
constexpr Step kCategories301[] = {{3, false}, {4, false},  {5, false}, {6, false},
                                   {7, false}, {11, false}, {9, false}};
// Of the categories 3, 4 and 5, the one shown has to be the one that the model's panel table
// fills. Rows with this list fill panels of category 4; rows that fill category 3 have no category
// steps at all.
constexpr Step kCategoriesSetting4[] = {{3, false}, {4, true}, {5, false}};
// For the 3100 and 3150, whose panel table fills category 5.
constexpr Step kCategoriesSetting5[] = {{3, false}, {4, false}, {5, true}};
// Like kCategoriesSetting4, but category 5 is not touched. The Z9 and the four models that use
// kPanels7Y7 have it.
constexpr Step kCategoriesOnly4[] = {{3, false}, {4, true}};

// Outlook pages, in the order of the calls --------------------------------------------------------

constexpr Step kPagesSourceTree[] = {{0, true},  {1, false}, {2, false}, {3, false},  {4, false},
                                     {5, false}, {6, false}, {11, true}, {10, false}, {12, false}};
// Hides pages 3 to 6 and leaves the others as they are. The 705 and 711B use it, so their active
// page 11 is not switched on by their own steps.
constexpr Step kPagesNoInputs[] = {{3, false}, {4, false}, {5, false}, {6, false}};
// Shows page 5 besides 0 and 11. The page given to WithPane must be one that the row's list shows,
// so this list goes with page 5.
constexpr Step kPagesInputPaneA[] = {{0, true}, {1, false}, {2, false}, {3, false},  {4, false},
                                     {5, true}, {6, false}, {11, true}, {10, false}, {12, false}};
// Page 6 takes the place of page 5, for the input pane of the 717D.
constexpr Step kPagesInputPaneB[] = {{0, true},  {1, false}, {2, false}, {3, false},  {4, false},
                                     {5, false}, {6, true},  {11, true}, {10, false}, {12, false}};
// Here page 4 is the one shown for the input pane, as the 727, 727N and 412L need.
constexpr Step kPagesInputButtons[] = {{0, true},   {1, false}, {2, false}, {3, false},
                                       {4, true},   {5, false}, {6, false}, {11, true},
                                       {10, false}, {12, false}};
// Shows pages 1, 10 and 12. Page 10 has to stay on, since Newer makes it the active page.
constexpr Step kPages729[] = {{0, false}, {1, true},  {2, false},  {3, false}, {4, false},
                              {5, false}, {6, false}, {11, false}, {10, true}, {12, true}};
// Shows pages 2 and 10 only; unlike kPages729 it hides 12.
constexpr Step kPagesCardTree[] = {{0, false}, {1, false}, {2, true},   {3, false}, {4, false},
                                   {5, false}, {6, false}, {11, false}, {10, true}, {12, false}};

// Element lists ----------------------------------------------------------------------------------

constexpr ElementRef kPreset[] = {{32773}, {33050}, {33065}, {32779}};
// Every command in these lists except 0 has an entry in the catalogue. Keep it so for new ones,
// because ModelRibbonCatalogue::Element returns nothing for an unknown command.
constexpr ElementRef kAdvance[] = {{32783}, {32784}, {32791}, {32785}, {33215}, {33210}, {32780}};
// kAdvance with 32807 added after 32785; the order of a list is the order in the panel.
constexpr ElementRef kAdvanceColour[] = {{32783}, {32784}, {32791}, {32785},
                                         {32807}, {33215}, {33210}, {32780}};
constexpr ElementRef kCutFade[] = {{33121}, {33122}};
// The separator divides the effect buttons from the eight time check boxes, 33151 to 33158.
constexpr ElementRef kEffects[] = {{33121}, {33122}, {33120}, Sep,     {33151}, {33152},
                                   {33153}, {33154}, {33155}, {33156}, {33157}, {33158}};
// kEffects without the menu button 33120, for the 3100 and 3150.
constexpr ElementRef kCutFadeTimes[] = {{33121}, {33122}, Sep,     {33151}, {33152}, {33153},
                                        {33154}, {33155}, {33156}, {33157}, {33158}};
constexpr ElementRef kImportExport[] = {{32786}, {32787}};
constexpr ElementRef kImportExportConfig[] = {{32786}, {32787}, {32796}, {32797}};
constexpr ElementRef kConfigFiles[] = {{32796}, {32797}};
constexpr ElementRef kOsd[] = {{33100}, Sep, {33101}, {33099}, Sep, {33112}, {33113}};
constexpr ElementRef kOsdSwitches[] = {{33112}, {33113}};

constexpr ElementRef kScreenConfig[] = {{32782}};
// 33094 stands before 33093 here; the two have the same catalogue picture, 19, and differ by
// caption.
constexpr ElementRef kCopyModes[] = {WithImage(33090, 17), {33094}, {33093}, {32782}};
// Both mode buttons get pictures of their own, 17 and 22, where the catalogue has 3 and 4.
// kModes715E repeats the two pictures but has no separators.
constexpr ElementRef kModes717[] = {
    WithImage(33090, 17), Sep, WithImage(33092, 22), Sep, {33094}, Sep, {32782}};
constexpr ElementRef kModes727[] = {WithImage(33090, 3), WithImage(33092, 4), {32782}};
// The pictures 3, 2 and 4 equal those of the catalogue; kModes727 is this list without 33091.
constexpr ElementRef kModesThree[] = {
    WithImage(33090, 3), WithImage(33091, 2), WithImage(33092, 4), {32782}};
constexpr ElementRef kModes313[] = {WithImage(33090, 1), WithImage(33091, 0), {32782}};
constexpr ElementRef kModesCopy729[] = {
    WithImage(33090, 3), WithImage(33091, 2), WithImage(33092, 4), {33094}, {32782}};
constexpr ElementRef kModes715E[] = {WithImage(33090, 17), WithImage(33092, 22), {33094}, {32782}};
constexpr ElementRef kScreenOutputMap[] = {{32782}, {32712}};

constexpr ElementRef kExpert402[] = {{32798}, {32799}, {32794}};
constexpr ElementRef kExpertCalculator[] = {{32794}};
constexpr ElementRef kExpert711[] = {{32802}, {32600}, {32794}};
constexpr ElementRef kExpert707[] = {{32802}, {32808}, {32600}, {32794}, {32705}};
constexpr ElementRef kExpert404[] = {{32703}, {32702}, {32600}, {32602}, {32794}, {32789}};
constexpr ElementRef kExpert713[] = {{32703}, {32702}, {32600}, {32602}, {32794},
                                     {32604}, {32700}, {32789}, {32711}, {32804}};
// Compared with kExpert713 it has 32710 and lacks 32711; kExpert717 has both, and 32605 as well.
constexpr ElementRef kExpert3500A[] = {{32703}, {32702}, {32600}, {32602}, {32794},
                                       {32604}, {32700}, {32710}, {32789}, {32804}};
constexpr ElementRef kExpert717[] = {{32703}, {32702}, {32600}, {32602}, {32794}, {32604},
                                     {32605}, {32700}, {32710}, {32789}, {32711}, {32804}};
constexpr ElementRef kExpert717D[] = {{32703}, {32702}, {32600}, {32602}, {32794},
                                      {32604}, {32700}, {32789}, {32804}};
constexpr ElementRef kExpert727[] = {{32703}, {32702}, {32600}, {32602}, {32794},
                                     {32605}, {32789}, {32711}, {32804}};
constexpr ElementRef kExpert412L[] = {{32703}, {32702}, {32600}, {32602},
                                      {32794}, {32605}, {32789}, {32804}};
constexpr ElementRef kExpert313[] = {{32703}, {32702}, {32600}, {32602}, {32794}, {32789}, {32804}};
constexpr ElementRef kExpertNew[] = {{32704}, {32703}, {32600}, {32794}, {32789}, {32804}};
// The commands of kExpertNew, with picture 20 on 32804 in place of the catalogue's 13. This list
// is the only difference between the panels of the 713P and the 715E.
constexpr ElementRef kExpert713P[] = {{32704}, {32703}, {32600},
                                      {32794}, {32789}, WithImage(32804, 20)};

constexpr ElementRef kPresetEcho729[] = {{32773}, {33050}, {33065}, {32779},
                                         Sep,     {32740}, {32741}, {32750}};
// kPresetEcho729 without the last button, 32750.
constexpr ElementRef kPresetEcho3100[] = {{32773}, {33050}, {33065}, {32779},
                                          Sep,     {32740}, {32741}};
constexpr ElementRef kPresetLive[] = {{32773}, {33050}, {33065}, {32779}, {32750}};
constexpr ElementRef kAdvance729[] = {{32783}, {32800}, {33270}, {32784}, {33119}, {32791},
                                      {32785}, {32700}, {33215}, {33210}, {32780}};
constexpr ElementRef kAdvance3100[] = {{32783}, {33119}, {32791}, {32785},
                                       {33215}, {33210}, {32780}};
constexpr ElementRef kAdvanceZ9[] = {{32783}, {32784}, {32791}, {32785}, {32700}, {33210}, {32780}};
constexpr ElementRef kAdvance7Y7[] = {{32783}, {33270}, {32784}, {32785}, {32700},
                                      {32814}, {33215}, {33210}, {32780}};

// Panels of each model ----------------------------------------------------------------------------

constexpr PanelRow kPanels402[] = {
    {4, 0, kScreenConfig}, {4, 1, kPreset},       {6, 0, kCutFade},
    {9, 0, kAdvance},      {9, 1, kImportExport}, {9, 3, kExpert402},
};
// A row is category, panel counted from 0, and element list. Category 9 goes from panel 1 to panel
// 3: none of these tables names its panel 2, so none of them fills it.
constexpr PanelRow kPanels703[] = {
    {4, 0, kScreenConfig},       {4, 1, kPreset},           {6, 0, kCutFade}, {9, 0, kAdvance},
    {9, 1, kImportExportConfig}, {9, 3, kExpertCalculator},
};
constexpr PanelRow kPanels705[] = {
    {4, 0, kScreenConfig}, {4, 1, kPreset},       {6, 0, kCutFade},
    {9, 0, kAdvance},      {9, 1, kImportExport}, {9, 3, kExpertCalculator},
};
constexpr PanelRow kPanels711A[] = {
    {4, 0, kCopyModes},          {4, 1, kPreset},    {6, 0, kCutFade}, {9, 0, kAdvance},
    {9, 1, kImportExportConfig}, {9, 3, kExpert711},
};
// Serves the 711B and the 711C. The 711A has a table of its own because its panel 1 of category 9
// also holds 32796 and 32797.
constexpr PanelRow kPanels711B[] = {
    {4, 0, kCopyModes}, {4, 1, kPreset},       {6, 0, kCutFade},
    {9, 0, kAdvance},   {9, 1, kImportExport}, {9, 3, kExpert711},
};
// Shared by the 707 and the 709, so a change here shows on both.
constexpr PanelRow kPanels707[] = {
    {4, 0, kCopyModes},     {4, 1, kPreset},      {6, 0, kCutFade},
    {9, 0, kAdvanceColour}, {9, 1, kConfigFiles}, {9, 3, kExpert707},
};
constexpr PanelRow kPanels404[] = {
    {4, 0, kScreenConfig}, {4, 1, kPreset},       {6, 0, kCutFade},
    {9, 0, kAdvance},      {9, 1, kImportExport}, {9, 3, kExpert404},
};
constexpr PanelRow kPanels408[] = {
    {4, 0, kCopyModes}, {4, 1, kPreset},       {6, 0, kCutFade},
    {9, 0, kAdvance},   {9, 1, kImportExport}, {9, 3, kExpert404},
};
constexpr PanelRow kPanels713[] = {
    {4, 0, kScreenConfig}, {4, 1, kPreset},       {6, 0, kEffects},
    {9, 0, kAdvance},      {9, 1, kImportExport}, {9, 3, kExpert713},
};
constexpr PanelRow kPanels3500A[] = {
    {4, 0, kScreenConfig}, {4, 1, kPreset},       {6, 0, kEffects},
    {9, 0, kAdvance},      {9, 1, kImportExport}, {9, 3, kExpert3500A},
};
// From here on most tables fill category 3 instead of 4, with kOsd as an additional panel 2; their
// rows therefore must not hide category 3.
constexpr PanelRow kPanels717[] = {
    {3, 0, kModes717}, {3, 1, kPreset},       {3, 2, kOsd},       {6, 0, kEffects},
    {9, 0, kAdvance},  {9, 1, kImportExport}, {9, 3, kExpert717},
};
constexpr PanelRow kPanels717D[] = {
    {3, 0, kScreenConfig}, {3, 1, kPreset},       {3, 2, kOsd},        {6, 0, kEffects},
    {9, 0, kAdvance},      {9, 1, kImportExport}, {9, 3, kExpert717D},
};
constexpr PanelRow kPanels727[] = {
    {3, 0, kModes727}, {3, 1, kPreset},       {3, 2, kOsd},       {6, 0, kEffects},
    {9, 0, kAdvance},  {9, 1, kImportExport}, {9, 3, kExpert727},
};
constexpr PanelRow kPanels412L[] = {
    {3, 0, kModesThree}, {3, 1, kPreset},       {3, 2, kOsd},        {6, 0, kEffects},
    {9, 0, kAdvance},    {9, 1, kImportExport}, {9, 3, kExpert412L},
};
constexpr PanelRow kPanels313[] = {
    {3, 0, kModes313}, {3, 1, kPreset},       {3, 2, kOsd},       {6, 0, kEffects},
    {9, 0, kAdvance},  {9, 1, kImportExport}, {9, 3, kExpert313},
};
constexpr PanelRow kPanels729[] = {
    {3, 0, kModesCopy729}, {3, 1, kPresetEcho729}, {3, 2, kOsdSwitches}, {6, 0, kEffects},
    {9, 0, kAdvance729},   {9, 1, kConfigFiles},   {9, 3, kExpertNew},
};
constexpr PanelRow kPanels715E[] = {
    {3, 0, kModes715E},  {3, 1, kPresetEcho729}, {3, 2, kOsdSwitches}, {6, 0, kEffects},
    {9, 0, kAdvance729}, {9, 1, kConfigFiles},   {9, 3, kExpertNew},
};
constexpr PanelRow kPanels713P[] = {
    {3, 0, kModes715E},  {3, 1, kPresetEcho729}, {3, 2, kOsdSwitches}, {6, 0, kEffects},
    {9, 0, kAdvance729}, {9, 1, kConfigFiles},   {9, 3, kExpert713P},
};
// The only table for category 5; it serves both the 3100 and the 3150, which differ in the source
// buttons and the tree.
constexpr PanelRow kPanels3100[] = {
    {5, 0, kScreenOutputMap}, {5, 1, kPresetEcho3100}, {6, 0, kCutFadeTimes},
    {9, 0, kAdvance3100},     {9, 1, kConfigFiles},    {9, 3, kExpertNew},
};
constexpr PanelRow kPanelsZ9[] = {
    {4, 0, kModesThree}, {4, 1, kPresetLive},  {6, 0, kEffects},
    {9, 0, kAdvanceZ9},  {9, 1, kConfigFiles}, {9, 3, kExpertNew},
};
// Used for codes 33 to 36, which also share their source buttons.
constexpr PanelRow kPanels7Y7[] = {
    {4, 0, kModesCopy729}, {4, 1, kPreset},      {6, 0, kCutFade},
    {9, 0, kAdvance7Y7},   {9, 1, kConfigFiles}, {9, 3, kExpertNew},
};

// Source buttons ---------------------------------------------------------------------------------

using enum Caption;
// The separator of the source lists, again marked by command 0. A list that ends with one belongs
// to rows that name a SourceTail; the lists of rows without a tail end with a button.
constexpr SourceButton SourceSep{0};

// In all source lists the fourth value follows the command: it is the command minus 33164, so
// 33165 has 1 and 33170 has 6. Fixed entries carry their whole caption, while Type entries leave
// the text empty.
constexpr SourceButton kSources402[] = {
    {33165, Fixed, "CV1", 1}, {33166, Fixed, "CV2", 2}, {33167, Type, "", 3},
    {33168, Type, "", 4},     {33169, Type, "", 5},     {33170, Type, "", 6},
};
constexpr SourceButton kSources404[] = {
    {33165, Fixed, "S1", 1}, {33166, Fixed, "S2", 2}, {33167, Fixed, "S3", 3},
    {33168, Fixed, "S4", 4}, {33169, Fixed, "S5", 5}, {33170, Fixed, "S6", 6},
};
// Nine buttons, matching the nine tree items of the 408's row; the separator sets the ninth apart
// and takes no number.
constexpr SourceButton kSources408[] = {
    {33165, Fixed, "VGA1", 1}, {33166, Fixed, "VGA2", 2}, {33167, Fixed, "VGA3", 3},
    {33168, Fixed, "VGA4", 4}, {33169, Fixed, "CV1", 5},  {33170, Fixed, "CV2", 6},
    {33171, Fixed, "CV3", 7},  {33172, Fixed, "HDMI", 8}, SourceSep,
    {33173, Fixed, "DVI", 9},
};
constexpr SourceButton kSources703[] = {
    {33165, Fixed, "CV1", 1}, {33166, Fixed, "CV2", 2}, {33167, Type, "", 3},
    {33168, Type, "", 4},     {33169, Type, "", 5},
};
constexpr SourceButton kSources705[] = {
    {33165, Fixed, "CV1", 1},  {33166, Fixed, "CV2", 2},  {33167, Fixed, "CV3", 3},
    {33168, Fixed, "VGA1", 4}, {33169, Fixed, "VGA2", 5}, {33170, Type, "", 6},
    {33171, Type, "", 7},      {33172, Type, "", 8},
};
constexpr SourceButton kSources707[] = {
    {33165, Fixed, "CV1", 1},  {33166, Fixed, "CV2", 2},  {33167, Type, "", 3},
    {33168, Fixed, "VGA1", 4}, {33169, Fixed, "VGA2", 5}, {33170, Type, "", 6},
    {33171, Type, "", 7},
};
// Lists 1 to 8 only. The rows of the 713, 717 and 3500A add SourceTail::PortPairOfInput9 for the
// ninth, which is why they ask for nine tree items.
constexpr SourceButton kSources713[] = {
    {33165, Fixed, "A_CV1", 1},
    {33166, Fixed, "A_CV2", 2},
    {33167, Fixed, "A_VGA", 3},
    {33168, Fixed, "A_DVI", 4},
    SourceSep,
    {33169, Fixed, "B_CV1", 5},
    {33170, Fixed, "B_CV2", 6},
    {33171, Fixed, "B_VGA", 7},
    {33172, Fixed, "B_HDMI", 8},
    SourceSep,
};
// Has no tail and so no closing separator. The last entry is the only one in these lists that sets
// a fifth value.
constexpr SourceButton kSources717D[] = {
    {33165, Fixed, "CV1", 1},
    {33166, Fixed, "CV2", 2},
    {33167, Fixed, "VGA", 3},
    {33168, Fixed, "HDMI", 4},
    SourceSep,
    {33169, Fixed, "D_DVI", 5, 9},
};
// The prefix is not the fourth value: 3 and 4 share the prefix 3_, and 5 and 6 share 4_. The list
// stops at 6 because its rows name Input7Single as their tail.
constexpr SourceButton kSources729[] = {
    {33165, Type, "", 1},
    SourceSep,
    {33166, Type, "", 2},
    SourceSep,
    {33167, PrefixType, "3_", 3},
    {33168, PrefixType, "3_", 4},
    SourceSep,
    {33169, PrefixType, "4_", 5},
    {33170, PrefixType, "4_", 6},
    SourceSep,
};
// 33167 and 33168 carry the suffixes 1 and 2, which tell the two apart; the other five have no
// text of their own.
constexpr SourceButton kSourcesZ9[] = {
    {33165, Type, "", 1},        {33166, Type, "", 2}, {33167, TypeSuffix, "1", 3},
    {33168, TypeSuffix, "2", 4}, {33169, Type, "", 5}, {33170, Type, "", 6},
    {33171, Type, "", 7},
};
// Stops at 4, since its rows name Input5Single as their tail.
constexpr SourceButton kSources7Y7[] = {
    {33165, Type, "", 1}, SourceSep, {33166, Type, "", 2}, SourceSep,
    {33167, Type, "", 3}, SourceSep, {33168, Type, "", 4}, SourceSep,
};

// Rows -----------------------------------------------------------------------------------------

constexpr Row Older(ModelCode code, std::span<const Step> categories, std::span<const Step> pages,
                    int activePage, std::span<const PanelRow> panels, int treeItems,
                    int treeSelection)
{
    // Whatever is not set below keeps the default of Row. The builders take spans, so the arrays
    // passed in must be static like those above; a temporary list would leave the row with a
    // dangling view.
    Row row{code};
    row.categories = categories;
    row.pages = pages;
    row.activePage = activePage;
    row.panels = panels;
    row.tree = SourceTree::Older;
    row.treeItems = treeItems;
    // Stays below treeItems in every row: the 703 has five items and selects 4.
    row.treeSelection = treeSelection;
    return row;
}

// Takes the row by value and returns the changed copy, as the other With builders do, so calls can
// be nested around Older or Newer. The rule, the buttons and the tail are set together because a
// list means nothing without SourceButtons::List.
constexpr Row WithSources(Row row, std::span<const SourceButton> buttons,
                          SourceTail tail = SourceTail::None)
{
    row.sourceRule = SourceButtons::List;
    row.sourceButtons = buttons;
    row.sourceTail = tail;
    return row;
}

// For rules that need no button list, such as SharedPairs on the 727, 727N and 412L. It does not
// clear a list, so it is not meant to wrap WithSources.
constexpr Row WithRule(Row row, SourceButtons rule)
{
    row.sourceRule = rule;
    return row;
}

// The page has to agree with the page steps given to Older: kPagesInputPaneA goes with 5,
// kPagesInputPaneB with 6 and kPagesInputButtons with 4. Otherwise the pane is filled on a page
// that the row hides.
constexpr Row WithPane(Row row, InputPane pane, int page)
{
    row.inputPane = pane;
    row.inputPanePage = page;
    return row;
}

// Applied to the 705 and the 711B, the two rows with kPagesNoInputs.
constexpr Row NoPageArrangement(Row row)
{
    row.arrangePageButtons = false;
    return row;
}

constexpr Row Newer(ModelCode code, std::span<const Step> categories, std::span<const Step> pages,
                    std::span<const PanelRow> panels, SourceTree tree, int treeItems)
{
    Row row{code};
    row.categories = categories;
    row.pages = pages;
    // Fixed for all newer models; both page lists used with this builder show page 10.
    row.activePage = 10;
    row.panels = panels;
    // Older leaves this at its default: menus 217 and 218 belong to the older models only.
    row.userModeMenus = false;
    row.tree = tree;
    // 0 on the rows that relabel the tree, and also on the four that use kPanels7Y7; the 3100,
    // 3150 and Z9 give 12, 24 and 7.
    row.treeItems = treeItems;
    return row;
}

// Used by the 3100 and 3150 only. The Z9 and codes 33 to 36 also have SourceTree::Cards but list
// their buttons, so cardItemData is not set for them. The number of inputs should be a multiple of
// three: 12 makes four groups and 24 makes eight, and 24 is also the number of source commands
// from 33165 to 33188.
constexpr Row CardTree(Row row, int groupedInputs, bool smallButtons)
{
    row.sourceRule = SourceButtons::GroupsOfThree;
    row.groupedInputs = groupedInputs;
    row.smallSourceButtons = smallButtons;
    row.cardItemData = true;
    return row;
}

// The 301 has a builder of its own for its two extra category lists. Its panel span is empty, and
// it is the one row that sets no source-button rule.
constexpr Row Row301()
{
    Row row = Older(10, kCategories301, kPagesSourceTree, 0, {}, 4, 0);
    row.rightsCategories = kCategories301Rights;
    row.userCategories = kCategories301User;
    return row;
}

// Older(code, categories, pages, active page, panels, source-tree items, selected item);
// Newer(code, categories, pages, panels, source tree, source-tree items).
constexpr Row kRows[] = {
    Row301(),
    WithSources(Older(1, kCategoriesSetting4, kPagesSourceTree, 11, kPanels402, 6, 4), kSources402),
    WithSources(Older(11, kCategoriesSetting4, kPagesSourceTree, 11, kPanels703, 5, 4),
                kSources703),
    WithSources(Older(13, kCategoriesSetting4, kPagesSourceTree, 11, kPanels711A, 8, 6),
                kSources705),
    WithSources(Older(15, kCategoriesSetting4, kPagesSourceTree, 11, kPanels711B, 8, 6),
                kSources705),
    WithSources(Older(28, kCategoriesSetting4, kPagesSourceTree, 11, kPanels707, 7, 6),
                kSources707),
    WithSources(Older(29, kCategoriesSetting4, kPagesSourceTree, 11, kPanels707, 7, 6),
                kSources707),
    WithSources(
        NoPageArrangement(Older(12, kCategoriesSetting4, kPagesNoInputs, 11, kPanels705, 8, 6)),
        kSources705),
    WithSources(
        NoPageArrangement(Older(14, kCategoriesSetting4, kPagesNoInputs, 11, kPanels711B, 8, 6)),
        kSources705),
    WithSources(Older(2, kCategoriesSetting4, kPagesSourceTree, 0, kPanels404, 6, 0), kSources404),
    WithSources(Older(3, kCategoriesSetting4, kPagesSourceTree, 0, kPanels408, 9, 0), kSources408),
    WithPane(WithSources(Older(4, kCategoriesSetting4, kPagesInputPaneA, 11, kPanels713, 9, 0),
                         kSources713, SourceTail::PortPairOfInput9),
             InputPane::Cards713, 5),
    // The 3500A shows page 5, which its input pane refills, as the 713 it derives from does.
    WithPane(WithSources(Older(8, kCategoriesSetting4, kPagesInputPaneA, 11, kPanels3500A, 9, 0),
                         kSources713, SourceTail::PortPairOfInput9),
             InputPane::Cards713, 5),
    WithPane(WithSources(Older(5, {}, kPagesInputPaneA, 11, kPanels717, 9, 0), kSources713,
                         SourceTail::PortPairOfInput9),
             InputPane::Cards713, 5),
    // The 717D shows page 6: its input pane goes there, where the operator sees it.
    WithPane(WithSources(Older(7, {}, kPagesInputPaneB, 11, kPanels717D, 5, 0), kSources717D),
             InputPane::Cards717D, 6),
    WithPane(WithRule(Older(0, {}, kPagesInputButtons, 11, kPanels727, 6, 0),
                      SourceButtons::SharedPairs),
             InputPane::Pairs727, 4),
    WithPane(WithRule(Older(9, {}, kPagesInputButtons, 11, kPanels727, 6, 0),
                      SourceButtons::SharedPairs),
             InputPane::Pairs727, 4),
    WithPane(WithRule(Older(6, {}, kPagesInputButtons, 11, kPanels412L, 6, 0),
                      SourceButtons::SharedPairs),
             InputPane::Pairs727, 4),
    WithSources(Older(kNoModelCode, {}, kPagesSourceTree, 0, kPanels313, 6, 0), kSources404),

    WithSources(Newer(20, {}, kPages729, kPanels729, SourceTree::Relabel, 0), kSources729,
                SourceTail::Input7Single),
    WithSources(Newer(21, {}, kPages729, kPanels729, SourceTree::Relabel, 0), kSources729,
                SourceTail::Input7Single),
    WithSources(Newer(22, {}, kPages729, kPanels729, SourceTree::Relabel, 0), kSources729,
                SourceTail::Input7Single),
    WithSources(Newer(26, {}, kPages729, kPanels729, SourceTree::Relabel, 0), kSources729,
                SourceTail::Input7Single),
    WithSources(Newer(24, {}, kPages729, kPanels715E, SourceTree::Relabel, 0), kSources729,
                SourceTail::Input7Single),
    WithSources(Newer(25, {}, kPages729, kPanels713P, SourceTree::Relabel, 0), kSources729,
                SourceTail::Input7Single),
    CardTree(Newer(23, kCategoriesSetting5, kPagesCardTree, kPanels3100, SourceTree::Cards, 12), 12,
             false),
    CardTree(Newer(27, kCategoriesSetting5, kPagesCardTree, kPanels3100, SourceTree::Cards, 24), 24,
             true),
    WithSources(Newer(30, kCategoriesOnly4, kPagesCardTree, kPanelsZ9, SourceTree::Cards, 7),
                kSourcesZ9),
    WithSources(Newer(33, kCategoriesOnly4, kPagesCardTree, kPanels7Y7, SourceTree::Cards, 0),
                kSources7Y7, SourceTail::Input5Single),
    WithSources(Newer(34, kCategoriesOnly4, kPagesCardTree, kPanels7Y7, SourceTree::Cards, 0),
                kSources7Y7, SourceTail::Input5Single),
    WithSources(Newer(35, kCategoriesOnly4, kPagesCardTree, kPanels7Y7, SourceTree::Cards, 0),
                kSources7Y7, SourceTail::Input5Single),
    WithSources(Newer(36, kCategoriesOnly4, kPagesCardTree, kPanels7Y7, SourceTree::Cards, 0),
                kSources7Y7, SourceTail::Input5Single),
};

// Returns the first row with the code, or null. The rows are grouped by family and not sorted, so
// the position says nothing about the code.
constexpr const Row* Find(ModelCode code)
{
    for (const Row& row : kRows) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// Find would never reach the second of two rows with the same code. The addresses are compared
// first so that a row does not count as its own duplicate.
constexpr bool CodesAreUnique()
{
    for (const Row& row : kRows) {
        for (const Row& other : kRows) {
            if (&row != &other && row.code == other.code) {
                return false;
            }
        }
    }
    return true;
}

// Lets the assertion on the start model state its condition as a plain yes or no.
constexpr bool HasRow(ModelCode code)
{
    for (const Row& row : kRows) {
        if (row.code == code) {
            return true;
        }
    }
    return false;
}

// A row copied for a new model with its old code still in place fails here.
static_assert(CodesAreUnique());
// RowOf dereferences the start model's row without testing it and depends on this.
static_assert(HasRow(kStartModelCode));

} // namespace

// kRows has the same 32 codes as the table behind ModelTraitsOf. A new code needs a row in both:
// without one here, its frame is set up from the start model's row and nothing reports it.
const Row& RowOf(ModelCode code)
{
    const Row* row = Find(code);
    return row != nullptr ? *row : *Find(kStartModelCode);
}

// A view of the static table in written order, with the 301 first and the 313 after the other
// older models; use RowOf to find a model.
std::span<const Row> Rows()
{
    return kRows;
}

} // namespace ModelUiRows
