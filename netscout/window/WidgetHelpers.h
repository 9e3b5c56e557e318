#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Child widgets with an object name, so that the windows' children can be found by name as the
// language texts and the tests know them.
QLabel* makeLabel(QWidget* parent, const char* name, bool rightAligned = false);
QLineEdit* makeEdit(QWidget* parent, const char* name);
QPushButton* makeButton(QWidget* parent, const char* name);
