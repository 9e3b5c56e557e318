/*
 * Creates the items of the outlook trees and keeps picture numbers beside the icons made from
 * them. The strip's number is stored on the tree itself as a property, and SetImage reads it back
 * to find the pictures. SetImageStrip must therefore run before items are added; icons already
 * made are not redrawn by a later call.
 */
#include "shell/frame/PaneTree.h"

#include "shell/frame/PaneImages.h"

#include <QTreeWidget>

namespace PaneTree {
namespace {

constexpr const char* kBitmapProperty = "imageStrip";
constexpr int kImageHeight = 24;

int CountBelow(const QTreeWidgetItem& item)
{
    // Counts all descendants but not the item itself.
    int count = item.childCount();
    for (int i = 0; i < item.childCount(); ++i) {
        count += CountBelow(*item.child(i));
    }
    return count;
}

} // namespace

void SetImageStrip(QTreeWidget& tree, int bitmap, int imageWidth)
{
    tree.setProperty(kBitmapProperty, bitmap);
    tree.setIconSize(QSize(imageWidth, kImageHeight));
}

QTreeWidgetItem* AddItem(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& text, int data,
                         int image, int selectedImage)
{
    // Constructing the item with its parent or tree attaches it at once, which SetImage needs to
    // reach the strip.
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    item->setText(0, text);
    item->setData(0, kDataRole, data);
    SetImage(*item, image, selectedImage);
    return item;
}

void SetImage(QTreeWidgetItem& item, int image, int selectedImage)
{
    if (selectedImage < 0) {
        selectedImage = image;
    }
    // The numbers are stored even for an item outside a tree, which gets no icon.
    item.setData(0, kImageRole, image);
    item.setData(0, kSelectedImageRole, selectedImage);
    QTreeWidget* tree = item.treeWidget();
    if (tree == nullptr) {
        return;
    }
    const int bitmap = tree->property(kBitmapProperty).toInt();
    QIcon icon = PaneImages::Picture(bitmap, image);
    if (selectedImage != image) {
        const QIcon selected = PaneImages::Picture(bitmap, selectedImage);
        const QSize size = tree->iconSize();
        // The engine behind Picture ignores added pixmaps. Rendering to a pixmap first yields an
        // icon that can hold a second picture for the selected state.
        icon = QIcon(icon.pixmap(size));
        icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    }
    item.setIcon(0, icon);
}

int Data(const QTreeWidgetItem& item)
{
    // Reads 0 when no value was set.
    return item.data(0, kDataRole).toInt();
}

int Image(const QTreeWidgetItem& item)
{
    return item.data(0, kImageRole).toInt();
}

int SelectedImage(const QTreeWidgetItem& item)
{
    return item.data(0, kSelectedImageRole).toInt();
}

int Level(const QTreeWidgetItem& item)
{
    int level = 0;
    for (const QTreeWidgetItem* parent = item.parent(); parent != nullptr;
         parent = parent->parent()) {
        ++level;
    }
    return level;
}

int TotalItemCount(const QTreeWidget& tree)
{
    int count = tree.topLevelItemCount();
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        count += CountBelow(*tree.topLevelItem(i));
    }
    return count;
}

} // namespace PaneTree
