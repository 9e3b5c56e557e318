#pragma once

class QObject;

// Qt's own file dialog, where the desktop offers no native one, gives its "Date Modified" column
// a fixed width that cuts the date. Once installed on the application, every file dialog shown
// sizes its size, type and date columns to their contents and gives the name the rest.
namespace FileDialogColumns {

// Installs the watch on application (the QApplication); it lives as long as the application.
void Install(QObject* application);

} // namespace FileDialogColumns
