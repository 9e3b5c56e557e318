#pragma once

#include <Qt>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

// The items of the outlook bar's trees: each carries an item data value (for the source trees
// 10 x card + port) and the numbers of its picture and selected picture in its tree's strip,
// which the context menus and the colour rules read.
namespace PaneTree {

inline constexpr int kDataRole = Qt::UserRole;
inline constexpr int kImageRole = Qt::UserRole + 1;
inline constexpr int kSelectedImageRole = Qt::UserRole + 2;

// Makes tree one of the bar's trees: its strip of pictures and their size.
void SetImageStrip(QTreeWidget& tree, int bitmap, int imageWidth);

// Appends an item under parent (a root item when parent is null). selectedImage -1 means the same
// picture as image.
QTreeWidgetItem* AddItem(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& text, int data,
                         int image, int selectedImage = -1);

// Sets the item's pictures from its tree's strip.
void SetImage(QTreeWidgetItem& item, int image, int selectedImage = -1);

int Data(const QTreeWidgetItem& item);
int Image(const QTreeWidgetItem& item);
int SelectedImage(const QTreeWidgetItem& item);
// 0 for root items, 1 for their children and so on.
int Level(const QTreeWidgetItem& item);
// Every item of the tree, children included.
int TotalItemCount(const QTreeWidget& tree);

} // namespace PaneTree
