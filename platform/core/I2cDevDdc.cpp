/*
 * Finds displays through sysfs and reaches their EDID memory over i2c-dev. ConnectedConnectors
 * turns connector folders into display entries, and Displays keeps those whose memory answers a
 * one-byte read. Each entry carries the device path that ReadEdid and WritePiece open, so a caller
 * lists first and then reads or writes. Each of these operations opens the bus for itself and
 * closes it on return, so no descriptor outlives a call; failures come back as errno values.
 */
#include "I2cDevDdc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// I2C_TIMEOUT counts in units of 10 ms, so 10 means 100 ms.
constexpr int kTimeoutTenMs = 10;

// One opened bus, addressed to the EDID memory; closed with the object.
class EdidBusHandle
{
public:
    // A failure is kept in m_error, so callers check Error() before Read or Write. After a failed
    // ioctl the descriptor is still open and the destructor closes it.
    explicit EdidBusHandle(const QString& device)
    {
        m_fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0) {
            m_error = errno;
            return;
        }
        // The plain slave call: an address that a kernel driver holds answers EBUSY and is left
        // alone.
        if (::ioctl(m_fd, I2C_SLAVE, DdcBus::kEdidAddress) < 0 ||
            ::ioctl(m_fd, I2C_TIMEOUT, kTimeoutTenMs) < 0) {
            m_error = errno;
        }
    }
    ~EdidBusHandle()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    EdidBusHandle(const EdidBusHandle&) = delete;
    EdidBusHandle& operator=(const EdidBusHandle&) = delete;

    int Error() const { return m_error; }

    // Sets the memory offset, then reads count bytes from there in one combined transfer.
    int Read(unsigned char offset, unsigned char* into, int count) const
    {
        // The offset write and the read go out as one transaction, so no other user of the bus can
        // move the offset between them.
        i2c_msg messages[2] = {
            {static_cast<__u16>(DdcBus::kEdidAddress), 0, 1, &offset},
            {static_cast<__u16>(DdcBus::kEdidAddress), I2C_M_RD, static_cast<__u16>(count), into},
        };
        i2c_rdwr_ioctl_data transfer = {messages, 2};
        // Success returns the number of messages done, not 0, so only a negative result is an
        // error.
        return ::ioctl(m_fd, I2C_RDWR, &transfer) < 0 ? errno : 0;
    }

    int Write(QByteArrayView bytes) const
    {
        const ssize_t written = ::write(m_fd, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written < 0) {
            return errno;
        }
        // A short write sets no errno, so it is reported as EIO.
        return written == bytes.size() ? 0 : EIO;
    }

private:
    int m_fd = -1;
    int m_error = 0;
};

QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    // An unreadable file counts as empty; a connector whose status cannot be read is therefore
    // skipped as not connected.
    return file.open(QIODevice::ReadOnly) ? file.read(DdcBus::kEdidBytes) : QByteArray();
}

} // namespace

I2cDevDdc::I2cDevDdc(QString sysfsDrm, QString deviceFolder)
    : m_sysfsDrm(std::move(sysfsDrm)), m_deviceFolder(std::move(deviceFolder))
{}

DdcDisplayList I2cDevDdc::ConnectedConnectors(const QString& sysfsDrm, const QString& deviceFolder)
{
    const QDir drm(sysfsDrm);
    if (!drm.exists()) {
        return {{}, ENOENT};
    }
    static const QRegularExpression connectorName(QStringLiteral("^card\\d+-.+$"));
    static const QRegularExpression busName(QStringLiteral("^i2c-\\d+$"));
    DdcDisplayList found;
    const QStringList entries =
        drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& connector : entries) {
        if (!connectorName.match(connector).hasMatch()) {
            continue;
        }
        const QDir folder(drm.filePath(connector));
        if (ReadSmallFile(folder.filePath(QStringLiteral("status"))).trimmed() != "connected") {
            continue;
        }
        // The ddc link's target ends in the bus name: a target ending in "i2c-4" gives
        // "/dev/i2c-4" with the default folder. Without the link the name is empty, fails the
        // pattern, and the connector is skipped.
        const QString bus =
            QFileInfo(QFileInfo(folder.filePath(QStringLiteral("ddc"))).symLinkTarget()).fileName();
        if (!busName.match(bus).hasMatch()) {
            continue;
        }
        QString name = EdidDisplayName(ReadSmallFile(folder.filePath(QStringLiteral("edid"))));
        if (name.isEmpty()) {
            name = connector;
        }
        found.displays.push_back({connector, name, QDir(deviceFolder).filePath(bus)});
    }
    if (found.displays.empty()) {
        found.error = ENODEV;
    }
    return found;
}

DdcDisplayList I2cDevDdc::Displays()
{
    DdcDisplayList connectors = ConnectedConnectors(m_sysfsDrm, m_deviceFolder);
    DdcDisplayList answering;
    for (DdcDisplay& display : connectors.displays) {
        const EdidBusHandle bus(display.device);
        unsigned char first = 0;
        if (bus.Error() == 0 && bus.Read(0, &first, 1) == 0) {
            answering.displays.push_back(std::move(display));
        }
    }
    // An error from the listing takes precedence; ENODEV also covers connectors that were found
    // but did not answer.
    answering.error = connectors.error != 0        ? connectors.error
                      : answering.displays.empty() ? ENODEV
                                                   : 0;
    return answering;
}

int I2cDevDdc::ReadEdid(const DdcDisplay& display, QByteArray& edid)
{
    const EdidBusHandle bus(display.device);
    if (bus.Error() != 0) {
        return bus.Error();
    }
    constexpr int kHalf = 128;
    QByteArray read(kEdidBytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(read.data());
    // kEdidBytes must be a multiple of kHalf, or the last read would run past the buffer.
    for (int offset = 0; offset < kEdidBytes; offset += kHalf) {
        if (const int error = bus.Read(static_cast<unsigned char>(offset), bytes + offset, kHalf)) {
            return error;
        }
    }
    // Assigned only after every read succeeded, so an error leaves the caller's edid unchanged.
    edid = read;
    return 0;
}

int I2cDevDdc::WritePiece(const DdcDisplay& display, QByteArrayView piece)
{
    const EdidBusHandle bus(display.device);
    return bus.Error() != 0 ? bus.Error() : bus.Write(piece);
}
