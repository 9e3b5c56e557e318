#pragma once

#include <QColor>

#include <optional>

class QWidget;

// The colour dialog over parent, starting at initial; none when cancelled.
std::optional<QColor> ChooseColourByDialog(QColor initial, QWidget* parent);
