#pragma once

#include <QWidget>

// The main view: the drawing of the wall and the owner of the wall state for the whole run.
class CMURALINEView : public QWidget
{
    Q_OBJECT

public:
    explicit CMURALINEView(QWidget* parent = nullptr);
};
