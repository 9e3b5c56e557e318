#pragma once

class QLabel;

// The centred note of the device address and baud-rate dialogs, in heavy red letters.
void MakeRedNote(QLabel* label);
