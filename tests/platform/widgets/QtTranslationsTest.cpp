/*
 * Switches the language by number through QtTranslations and reads one of Qt's own dialog texts
 * back, first expecting it translated, then English again.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QtTest>

// Qt's own texts follow the console's language, and come back to English.
class QtTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void qtsOwnTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("simplified Chinese")
            << 1 << "qtbase_zh_CN.qm" << QString::fromUtf8("查找范围：");
        QTest::newRow("traditional Chinese") << 2 << "qtbase_zh_TW.qm" << QString();
    }
    void qtsOwnTextsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, lookIn);
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + '/' + file)) {
            QSKIP("Qt's translations are not installed (scripts/setup-deps installs them)");
        }
        // Looks the text up anew at each call, so it shows whichever translation is installed at
        // that moment.
        const auto shown = [] {
            return QCoreApplication::translate("QFileDialog", "Look in:");
        };
        QVERIFY(QtTranslations::Apply(language));
        QVERIFY(shown() != QLatin1String("Look in:"));
        // A row without a text asks only that the text is no longer English, which the check above
        // has settled.
        if (!lookIn.isEmpty()) {
            QCOMPARE(shown(), lookIn);
        }
        QVERIFY(QtTranslations::Apply(0));
        QCOMPARE(shown(), QLatin1String("Look in:"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
