#pragma once

#include "screens/dialogs/ScreenGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

// Types text into grid cell (gridRow, gridColumn) through its editor, as the operator does: one
// character at a time through the editor's validator, then Return.
inline void TypeIntoGrid(ScreenGrid& grid, int gridRow, int gridColumn, const QString& text)
{
    grid.setCurrentCell(gridRow, gridColumn);
    grid.editItem(grid.item(gridRow, gridColumn));
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    for (const QChar key : text) {
        editor->insert(QString(key));
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    // The delegate commits by a queued call, and the grid tells the dialog by another.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
}
