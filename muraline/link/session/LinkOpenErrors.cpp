/*
 * Picks the operator's box from the reason an open failed. The port in the error goes to the
 * serial box in one case and is the refused local UDP port in the other.
 */
#include "link/session/LinkOpenErrors.h"

#include "MessageBoxSeam.h"
#include "link/session/SerialPortErrors.h"
#include "link/transport/LinkOpenError.h"
#include "shell/language/LanguageText.h"

#include <QCoreApplication>

#include <system_error>

namespace LinkOpenErrors {

void Show(QObject* owner, const LanguageText& texts, const LinkOpenError& error)
{
    switch (error.reason) {
    case LinkOpenError::Reason::SetUpRefused:
        SerialPortErrors::Show(owner, error.call, error.errorCode, error.port);
        break;
    case LinkOpenError::Reason::LocalPortRefused:
        // The text takes the port, the system's wording of the error code and the running
        // program's path, in that order.
        texts.LangMessageBox(
            MessageBoxSeam::MB_OK | MessageBoxSeam::MB_ICONERROR,
            QStringLiteral("NetLocalPortRefusedText"), QString::number(error.port),
            QString::fromStdString(std::system_category().message(error.errorCode)),
            QCoreApplication::applicationFilePath());
        break;
    case LinkOpenError::Reason::Unavailable:
        break;
    }
}

} // namespace LinkOpenErrors
