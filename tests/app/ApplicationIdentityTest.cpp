#include "app/ApplicationIdentity.h"

#include <QGuiApplication>
#include <QtTest>

class ApplicationIdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void titlesAreLeftAsTheyStand()
    {
        ApplicationIdentity::Apply();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("MURALINE"));

        // Once a display name is given, Qt appends it to the title of every window the platform
        // shows, and it can never be taken back. Until then the display name is only the
        // application name, and follows it.
        QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
        const QString followed = QGuiApplication::applicationDisplayName();
        ApplicationIdentity::Apply();
        QCOMPARE(followed, QStringLiteral("Renamed"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("MURALINE"));
    }

    // The icon the windows show is the one compiled in (the installed desktop icon is the same
    // picture), and the windows name the installed desktop entry.
    void windowsBelongToTheDesktopEntry()
    {
        ApplicationIdentity::Apply();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.muraline.Muraline"));
        QVERIFY(!QGuiApplication::windowIcon().pixmap(48, 48).isNull());
    }
};

QTEST_MAIN(ApplicationIdentityTest)
#include "ApplicationIdentityTest.moc"
