/*
 * Makes the channel selector and the number edits with their spins, naming them after their
 * identifiers so that they can be found again by name. AddNumberRow builds on NumberEdit and
 * relies on that naming to reach the spin.
 */
#include "fusion/dialogs/FusionDialogControls.h"

#include "screens/dialogs/SizeEdit.h"
#include "shell/language/ControlId.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace FusionDialogControls {

namespace {

// The dialog is passed as the last constructor argument, the parent, and so owns the control; T
// needs a constructor that ends with one.
template <class T, class... Args>
T* Make(QWidget& dialog, int id, Args&&... args)
{
    T* control = new T(std::forward<Args>(args)..., &dialog);
    control->setObjectName(ControlId::ObjectName(id));
    return control;
}

} // namespace

QComboBox* AddChannelRow(QWidget& dialog, QBoxLayout& layout, int id, int count, int channel)
{
    auto* channels = Make<QComboBox>(dialog, id);
    for (int k = 1; k <= count; ++k) {
        channels->addItem(QString::number(k));
    }
    // Channels count from 1 and indexes from 0, so channel 3 selects index 2. This happens before
    // the caller can connect a handler, which therefore does not see it.
    channels->setCurrentIndex(channel - 1);
    auto* row = new QHBoxLayout;
    row->addWidget(Make<QLabel>(dialog, kChannelLabel));
    row->addWidget(channels);
    row->addStretch();
    layout.addLayout(row);
    return channels;
}

// Returns only the edit. The spin is in no layout yet, so the caller has to place it, as
// AddNumberRow does. The validator checks for digits alone and also lets an empty text pass; the
// upper limit goes to SizeEdit::Bind.
QLineEdit* NumberEdit(QWidget& dialog, int edit, int spin, int most)
{
    auto* line = Make<QLineEdit>(dialog, edit);
    line->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
    auto* buddy = Make<QSpinBox>(dialog, spin);
    buddy->setFixedWidth(18);
    SizeEdit::Bind(line, buddy, most, QString());
    return line;
}

QLineEdit* AddNumberRow(QWidget& dialog, QGridLayout& grid, int row, int edit, int spin, int label,
                        int most, const QString& text)
{
    QLineEdit* line = NumberEdit(dialog, edit, spin, most);
    auto* caption = Make<QLabel>(dialog, label);
    caption->setText(text);
    grid.addWidget(caption, row, 0);
    grid.addWidget(line, row, 1);
    // The spin's identifier must be unique among the dialog's spins, or another one could be found
    // here.
    grid.addWidget(dialog.findChild<QSpinBox*>(ControlId::ObjectName(spin)), row, 2);
    return line;
}

} // namespace FusionDialogControls
