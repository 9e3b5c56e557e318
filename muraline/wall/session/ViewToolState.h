#pragma once

#include <QString>

// The state the view keeps for the tools beside the wall drawing, with the values of a new view.
struct ViewToolState
{
    // The placeholder text of an unknown name.
    QString m_placeholder = QStringLiteral("XXXXX");
};
