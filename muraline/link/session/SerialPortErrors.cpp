/*
 * Turns a failed call on a serial port into text and shows it in an error box. A failed InitPort
 * comes in through ShowInitFailure, which passes the recorded call, errno and port on to Show.
 */
#include "link/session/SerialPortErrors.h"

#include "MessageBoxSeam.h"

#include <system_error>

namespace SerialPortErrors {

QString Text(const QString& call, int errorCode, int portNumber)
{
    // One arg call fills all three places, so a percent sign inside call is not taken for another
    // place marker.
    return QStringLiteral("WARNING:  %1 Failed with the following error: \n%2\nPort: %3\n")
        .arg(call, QString::fromStdString(std::system_category().message(errorCode)),
             QString::number(portNumber));
}

void Show(QObject* owner, const QString& call, int errorCode, int portNumber)
{
    MessageBoxSeam::Request request;
    request.owner = owner;
    request.caption = QStringLiteral("Application Error");
    request.text = Text(call, errorCode, portNumber);
    request.type = MessageBoxSeam::MB_OK | MessageBoxSeam::MB_ICONERROR;
    MessageBoxSeam::Show(request);
}

void ShowInitFailure(QObject* owner, const CSerialPort::InitFailure& failure)
{
    if (failure.opened) {
        Show(owner, failure.call, failure.errorCode, failure.portNumber);
    }
}

} // namespace SerialPortErrors
