#pragma once

#include <QString>

#include <optional>

class QWidget;

// The save-file dialog of an input's EDID over parent: "Backup data file(*.bin)" files in the
// folder, the default name filled in, the extension "bin" added to a name without one, and a
// question before an existing file is overwritten. The chosen path; none when cancelled.
std::optional<QString> AskEdidSavePath(QWidget* parent, const QString& folder,
                                       const QString& defaultName);
