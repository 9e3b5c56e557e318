#pragma once

class QLineEdit;

// Edits that take only decimal digits, as the dialogs' number boxes do.
namespace DigitEdit {

// Lets edit take digits only (no sign): a typed value can still lie beyond a range, for the
// dialog's own check.
void DigitsOnly(QLineEdit* edit);

} // namespace DigitEdit
