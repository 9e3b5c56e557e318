#include "FileDialogColumns.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

// Qt's own file dialog with the watch installed: the date of a listed file is shown whole.
class FileDialogColumnsTest : public QObject
{
    Q_OBJECT

private slots:
    void theDateColumnHoldsTheWholeDate()
    {
        FileDialogColumns::Install(qApp);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The dialog keeps its state in the user's settings: here in the test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QFile file(folder.filePath(QStringLiteral("RegAllValue.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QFileDialog dialog(nullptr, QString(), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(520, 360);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view != nullptr);
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) == 1);
        const QModelIndex date = view->model()->index(0, 3, view->rootIndex());
        const QString shown = date.data().toString();
        QVERIFY(!shown.isEmpty());
        // Whatever width the dialog's saved state or its font would give the date column (here
        // one that cuts the date), the column holds the whole date.
        view->setColumnWidth(3, 40);
        const int margins =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        QTRY_VERIFY(view->columnWidth(3) >= view->fontMetrics().horizontalAdvance(shown) + margins);
        // ... and within the view, the name taking what the other columns leave.
        const QHeaderView* header = view->header();
        QTRY_VERIFY(header->sectionViewportPosition(3) + header->sectionSize(3) <=
                    view->viewport()->width());
    }
};

QTEST_MAIN(FileDialogColumnsTest)
#include "FileDialogColumnsTest.moc"
