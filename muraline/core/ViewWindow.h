#pragma once

class QObject;
class QWidget;

// The window the console's logic belongs to: the owner of its message boxes and timers, and the
// parent of its dialogs (the same widget, seen as an object and as a widget). Either may be null
// in tests.
struct ViewWindow
{
    QObject* object = nullptr;
    QWidget* widget = nullptr;
};
