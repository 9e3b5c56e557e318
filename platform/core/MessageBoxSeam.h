#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Every message box of the console passes through this one seam, so that a test can see which
// text was shown and answer it, and so that a box asked for by a worker thread is shown by the UI
// thread. Types and results keep the Windows values that the system's tables are written in.
namespace MessageBoxSeam {

// Buttons (low nibble of the type).
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
// Icons.
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
// Default button.
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Language identifiers of the button texts.
inline constexpr unsigned short kLangEnglish = 1033;
inline constexpr unsigned short kLangSimplifiedChinese = 2052;
inline constexpr unsigned short kLangTraditionalChinese = 1028;

struct Request
{
    QObject* owner = nullptr; // the window the box belongs to; may be null
    QString caption;
    QString text;
    unsigned type = MB_OK;
    unsigned short langId = kLangEnglish;
    QString textKey; // the language-file key the text came from, when it came from one
};

using Handler = std::function<int(const Request&)>;

// Shows the box and returns the button pressed. From a worker thread the call blocks until the UI
// thread has shown and closed the box.
int Show(const Request& request);

// Replaces the handler that shows boxes; returns the one before. The program installs the widget
// box (WidgetMessageBox.h), tests a recorder.
Handler SetHandler(Handler handler);

// The handler in place until another is installed, for a program or test without windows: the
// caption and text go to the error stream and the box counts as dismissed.
int WriteToErrorStream(const Request& request);

// The result a box of this type gives when it is closed without choosing (Escape, window close):
// Cancel where there is one, No for Yes/No, OK otherwise.
int DismissResult(unsigned type);

} // namespace MessageBoxSeam
