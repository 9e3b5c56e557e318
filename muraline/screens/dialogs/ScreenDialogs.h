#pragma once

#include "models/ScreenDialogFactory.h"

#include <functional>

class QWidget;

// The screen dialogs the models open through their factory seam: the screen resolution
// dialogs, the four-screen configuration and the screen parameter dialog. The kinds without a
// dialog here report a cancel, so the layout stays as it was.
class ScreenDialogs : public ScreenDialogFactory
{
public:
    // The dialogs open over parent (may be null); it must outlive this object.
    explicit ScreenDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    bool RunModal(ScreenDialogKind kind, int language, ScreenDialogValues& values) override;

    // Tells the dialogs whose result goes to the device whether the link is open when the
    // operator confirms; without it the link counts as open.
    void SetLinkOpenQuery(std::function<bool()> linkOpen) { m_linkOpen = std::move(linkOpen); }

private:
    QWidget* m_parent;
    std::function<bool()> m_linkOpen;
};
