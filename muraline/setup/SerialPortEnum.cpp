/*
 * Asks QSerialPortInfo for the ports and appends to whichever lists are given without clearing
 * them, so the count returned covers only the ports found now.
 */
#include "setup/SerialPortEnum.h"

#include <QSerialPortInfo>

int EnumSerialPorts(QStringList* names, QStringList* data)
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        if (names != nullptr) {
            names->append(port.portName());
        }
        if (data != nullptr) {
            data->append(port.systemLocation());
        }
    }
    return int(ports.size());
}
