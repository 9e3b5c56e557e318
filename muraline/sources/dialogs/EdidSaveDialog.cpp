/*
 * Configures a QFileDialog for saving, runs it modally and returns the first selected path, or
 * nullopt when there is none.
 */
#include "sources/dialogs/EdidSaveDialog.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> AskEdidSavePath(QWidget* parent, const QString& folder,
                                       const QString& defaultName)
{
    QFileDialog dialog(parent, QString(), QDir(folder).filePath(defaultName),
                       QStringLiteral("Backup data file(*.bin)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bin"));
    // constFirst needs a non-empty list, so an empty selection counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}
