#pragma once

#include "link/transport/CSerialPort.h"

#include <QString>

class QObject;

// The operator's text of a serial port failure: the "Application Error" box that the sessions
// using the port show for a call that failed on it.
namespace SerialPortErrors {

// "WARNING:  <call> Failed with the following error: \n<errno text>\nPort: <n>\n".
QString Text(const QString& call, int errorCode, int portNumber);

// The box of a call that failed on port portNumber, shown over owner.
void Show(QObject* owner, const QString& call, int errorCode, int portNumber);

// After a failed InitPort: the box of the set-up step that failed. A port that did not open
// shows none; the caller's own text says that it could not be opened.
void ShowInitFailure(QObject* owner, const CSerialPort::InitFailure& failure);

} // namespace SerialPortErrors
