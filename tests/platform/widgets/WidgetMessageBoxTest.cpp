#include "WidgetMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

// Where the program's message box stands: centred on the window it belongs to.
class WidgetMessageBoxTest : public QObject
{
    Q_OBJECT

private:
    // Shows a box for owner and returns the window it was centred on and where it stood, closing
    // it unanswered.
    static std::pair<QWidget*, QRect> ShowBox(QObject* owner)
    {
        QWidget* over = nullptr;
        QRect place;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&over, &place] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                over = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
                place = box->geometry();
                box->reject();
            }
        });
        watch.start();
        MessageBoxSeam::Request request;
        request.owner = owner;
        request.caption = QStringLiteral("Information");
        request.text = QStringLiteral("The network is not connected!");
        MessageBoxSeam::ShowWidgetMessageBox(request);
        return {over, place};
    }

private slots:
    void boxesStandOverTheirWindow_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("the shown window") << QStringLiteral("window");
        // A dialog that shows a box while it is being built is not on the screen yet.
        QTest::newRow("a dialog not shown yet") << QStringLiteral("hidden dialog");
        QTest::newRow("a part of the window") << QStringLiteral("object");
        QTest::newRow("none: the active window") << QString();
    }

    void boxesStandOverTheirWindow()
    {
        QFETCH(QString, owner);
        // Away from the middle of the screen, so that a box centred on the screen is told apart.
        QWidget window;
        window.setGeometry(40, 40, 420, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        auto* dialog = new QDialog(&window);
        dialog->setGeometry(0, 0, 200, 100);
        auto* part = new QObject(&window);

        QObject* given = owner == QLatin1String("window")          ? &window
                         : owner == QLatin1String("hidden dialog") ? dialog
                         : owner == QLatin1String("object")        ? part
                                                                   : nullptr;
        const auto [over, place] = ShowBox(given);
        QCOMPARE(over, &window);
        QVERIFY2((place.center() - window.geometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())));
    }
};

QTEST_MAIN(WidgetMessageBoxTest)
#include "WidgetMessageBoxTest.moc"
