#pragma once

#include <QWidget>

struct StreamtapArguments;

// streamtap's window (dialog 102), shown only with -debug: the hand-off it serves (static 1000)
// and the stream address (static 1001), which can be selected and copied.
class StreamtapWindow : public QWidget
{
public:
    explicit StreamtapWindow(const StreamtapArguments& arguments);
};
