#pragma once

#include "models/ScreenDialogFactory.h"

class QWidget;

// The screen dialogs the models open through their factory seam: the screen resolution
// dialogs and the four-screen configuration. The kinds without a dialog here report a cancel, so
// the layout stays as it was.
class ScreenDialogs : public ScreenDialogFactory
{
public:
    // The dialogs open over parent (may be null); it must outlive this object.
    explicit ScreenDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    bool RunModal(ScreenDialogKind kind, int language, ScreenDialogValues& values) override;

private:
    QWidget* m_parent;
};
