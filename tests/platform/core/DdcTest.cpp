// The DDC bus layer on a sysfs tree and device folder of the test's own: no real bus is opened.
#include "I2cDevDdc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// An EDID base block whose descriptor slot holds the product name (a line feed ends one of fewer
// than 13 characters).
QByteArray BlockNamed(const QByteArray& name, int slot)
{
    QByteArray block(128, '\0');
    QByteArray descriptor = QByteArray::fromHex("000000FC00") + name;
    if (name.size() < 13) {
        descriptor += '\n';
    }
    descriptor.append(18 - descriptor.size(), ' ');
    block.replace(54 + slot * 18, 18, descriptor);
    return block;
}

class DrmTree
{
public:
    DrmTree() { QDir(m_dir.path()).mkpath(QStringLiteral("drm")); }

    QString Drm() const { return m_dir.filePath(QStringLiteral("drm")); }
    QString Dev() const { return m_dir.filePath(QStringLiteral("dev")); }

    // A connector folder; bus names the folder its "ddc" link points to (none when empty).
    void Connector(const QString& name, const char* status, const QString& bus,
                   const QByteArray& edid = QByteArray()) const
    {
        const QDir drm(Drm());
        drm.mkpath(name);
        Write(drm.filePath(name + "/status"), QByteArray(status) + '\n');
        if (!bus.isEmpty()) {
            QDir(m_dir.path()).mkpath("devices/" + bus);
            QFile::link(m_dir.filePath("devices/" + bus), drm.filePath(name + "/ddc"));
        }
        if (!edid.isEmpty()) {
            Write(drm.filePath(name + "/edid"), edid);
        }
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};

TEST(DdcBus, OnlyConnectedConnectorsWithADdcBus)
{
    DrmTree tree;
    QDir(tree.Drm()).mkpath(QStringLiteral("card0")); // the card itself
    tree.Connector("card0-HDMI-A-1", "connected", "i2c-7", BlockNamed("Wall 1", 2));
    tree.Connector("card0-DP-1", "disconnected", "i2c-8");
    tree.Connector("card0-eDP-1", "connected", QString());
    tree.Connector("card0-DP-2", "connected", "aux-3");
    tree.Connector("card1-HDMI-A-2", "connected", "i2c-12");

    const DdcDisplayList found = I2cDevDdc::ConnectedConnectors(tree.Drm(), tree.Dev());
    EXPECT_EQ(found.error, 0);
    ASSERT_EQ(found.displays.size(), 2u);
    EXPECT_EQ(found.displays[0].connector, QStringLiteral("card0-HDMI-A-1"));
    EXPECT_EQ(found.displays[0].name, QStringLiteral("Wall 1"));
    EXPECT_EQ(found.displays[0].device, QDir(tree.Dev()).filePath("i2c-7"));
    // No EDID held for it: named by its connector.
    EXPECT_EQ(found.displays[1].name, QStringLiteral("card1-HDMI-A-2"));
    EXPECT_EQ(found.displays[1].device, QDir(tree.Dev()).filePath("i2c-12"));
}

TEST(DdcBus, NoDisplayIsAnError)
{
    DrmTree tree;
    tree.Connector("card0-HDMI-A-1", "disconnected", "i2c-7");
    EXPECT_EQ(I2cDevDdc::ConnectedConnectors(tree.Drm(), tree.Dev()).error, ENODEV);
    EXPECT_EQ(I2cDevDdc::ConnectedConnectors(tree.Drm() + "-missing", tree.Dev()).error, ENOENT);

    // A connected connector whose bus device does not answer (here a plain file, not a bus) is
    // not offered.
    tree.Connector("card0-HDMI-A-2", "connected", "i2c-9");
    QDir().mkpath(tree.Dev());
    DrmTree::Write(QDir(tree.Dev()).filePath("i2c-9"), QByteArray(256, '\0'));
    I2cDevDdc bus(tree.Drm(), tree.Dev());
    const DdcDisplayList displays = bus.Displays();
    EXPECT_TRUE(displays.displays.empty());
    EXPECT_EQ(displays.error, ENODEV);
}

TEST(DdcBus, DisplayNameFromTheProductNameDescriptor)
{
    EXPECT_EQ(EdidDisplayName(BlockNamed(" Lorimax TQ5", 0)), QStringLiteral("Lorimax TQ5"));
    EXPECT_EQ(EdidDisplayName(BlockNamed("ABCDEFGHIJKLM", 3)), QStringLiteral("ABCDEFGHIJKLM"));
    EXPECT_TRUE(EdidDisplayName(QByteArray(128, '\0')).isEmpty());
    EXPECT_TRUE(EdidDisplayName(BlockNamed("Cut", 3).first(100)).isEmpty());
}

} // namespace
