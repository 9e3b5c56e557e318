#pragma once

#include <QString>

class QLineEdit;
class QSpinBox;

// A size edit with its spin control as buddy: the spin steps the edit between its lower end (0
// unless given) and its limit, and the edit keeps what the operator types (beyond the range too,
// for the dialog to refuse).
namespace SizeEdit {

// Gives the spin its range, shows text and makes the spin's steps edit the text as typing does.
void Bind(QLineEdit* edit, QSpinBox* spin, int most, const QString& text, int least = 0);

// A new range for the spin (least to most, at least least); the text stays.
void SetRange(QSpinBox* spin, int most, int least = 0);

// Shows text in the edit (when it differs) and in the spin, without an edit signal.
void Show(QLineEdit* edit, QSpinBox* spin, const QString& text);

} // namespace SizeEdit
