#pragma once

#include <QString>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

// Controls the fusion picture dialogs share, made under their identifiers as children of dialog.
namespace FusionDialogControls {

inline constexpr int kChannelLabel = 1170;

// A row of layout with the channel label and the selector id, which holds "1" to count with
// channel (from 1) selected.
QComboBox* AddChannelRow(QWidget& dialog, QBoxLayout& layout, int id, int count, int channel);

// A digits-only edit with its spin as buddy over 0 to most; nothing shown yet.
QLineEdit* NumberEdit(QWidget& dialog, int edit, int spin, int most);

// A row of grid: the label with its text, the number edit and its spin.
QLineEdit* AddNumberRow(QWidget& dialog, QGridLayout& grid, int row, int edit, int spin, int label,
                        int most, const QString& text);

} // namespace FusionDialogControls
