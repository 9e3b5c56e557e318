#pragma once

#include "wall/session/ViewSession.h"
#include "wall/session/WallRefresh.h"

#include <QWidget>

// The main view: the widget that shows the wall and hands the operator's input to the view
// session, which holds the console's state and talks to the device.
class CMURALINEView : public QWidget, private WallRefresh
{
    Q_OBJECT

public:
    // Opens no link and sends nothing.
    explicit CMURALINEView(const ViewEnvironment& environment = {}, QWidget* parent = nullptr);
    ~CMURALINEView() override;

    // A command of the ribbon, a pane or a menu, run through the command registry.
    void OnCommand(int command);

    ViewSession& Session() { return m_session; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // WallRefresh
    void RefreshWall(int width, int height) override;

    ViewSession m_session;
};
