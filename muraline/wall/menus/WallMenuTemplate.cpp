/*
 * Holds the fixed rows of the window and picture menus and fills the USB popup from the device's
 * program table. The menu builder copies the rows it keeps into entries, and only then is
 * FillUsbFileMenu applied to the copy, so the templates themselves never change.
 */
#include "wall/menus/WallMenuTemplate.h"

#include <algorithm>

namespace {

using Type = WallMenuEntry::Type;

// The default row is a separator with command 0 and no children.
constexpr WallMenuRow kSeparator{};

// The row order is part of the contract: WindowMenuPosition names rows by index, so a row inserted
// or moved here means shifting those constants.
constexpr WallMenuRow kWindowRows[] = {
    {Type::Popup, kUsbFilePopup, 299, 33521, 10, 300},
    {Type::Popup, kSaveModePopup, 310, 33066, 12, 311},
    kSeparator,
    {Type::Item, 32998, 323},
    {Type::Item, 33220, 324},
    {Type::Item, 33221, 325},
    {Type::Item, 33227, 326},
    kSeparator,
    {Type::Item, 32994, 327},
    {Type::Item, 32993, 328},
    {Type::Item, 33228, 329},
    {Type::Popup, k3DConfigPopup, 331, 33500, 7, 333},
    kSeparator,
    {Type::Item, 33229, 340},
    {Type::Item, 33230, 341},
    kSeparator,
    {Type::Item, 33231, 342},
    {Type::Item, 33232, 343},
    {Type::Item, 33233, 344},
    kSeparator,
    {Type::Item, 33222, 345},
    {Type::Item, 33223, 346},
    {Type::Item, 33224, 347},
    {Type::Item, 33225, 348},
    kSeparator,
    {Type::Item, 33226, 349},
};
// Catches a changed number of rows, but not a changed order.
static_assert(std::size(kWindowRows) == kWindowMenuSize);

constexpr WallMenuRow kPictureRows[] = {
    {Type::Item, 33249, 350}, {Type::Item, 33105, 351}, {Type::Item, 33106, 352}, kSeparator,
    {Type::Item, 33247, 353}, {Type::Item, 33245, 354},
};
static_assert(std::size(kPictureRows) == kPictureMenuSize);

} // namespace

std::span<const WallMenuRow> WindowMenuRows()
{
    return kWindowRows;
}

std::span<const WallMenuRow> PictureMenuRows()
{
    return kPictureRows;
}

void FillUsbFileMenu(WallMenuEntry& popup, const UsbProgramTable& table)
{
    const int count = std::clamp(table.count, 0, UsbProgramTable::kSize);
    const int items = std::min(int(popup.children.size()), UsbProgramTable::kSize);
    for (int k = 0; k < items; ++k) {
        WallMenuEntry& item = popup.children[std::size_t(k)];
        const UsbProgramTable::Program& program = table.programs[std::size_t(k)];
        // An item without a valid program keeps its caption from the template.
        if (program.valid) {
            item.caption = program.name;
        }
        // With a count of 3 and a current index of 2, items 0 to 2 are enabled and item 2 is
        // checked; an index of -1 checks none.
        item.enabled = k < count;
        item.checked = k == table.currentIndex;
    }
    if (table.current.valid) {
        popup.caption = table.current.name;
    }
}
