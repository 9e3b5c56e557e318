#include "scenes/dialogs/SceneFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace {

const QString kFilter = QStringLiteral("Backup data file(*.ini)");

// The folder the dialog opens in: the model folder, or while it has not been made yet the nearest
// folder above it that exists.
QString StartFolder(const QString& folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path) {
            return QString();
        }
        path = up;
    }
    return path + QDir::separator();
}

std::optional<QString> Chosen(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

SceneFileDialogs MakeSceneFileDialogs(QWidget* parent)
{
    const QPointer<QWidget> owner(parent);
    SceneFileDialogs dialogs;
    dialogs.openScene = [owner](const QString& folder) {
        return Chosen(QFileDialog::getOpenFileName(owner, QString(), StartFolder(folder), kFilter));
    };
    dialogs.saveScene = [owner](const QString& folder) {
        return Chosen(QFileDialog::getSaveFileName(owner, QString(), StartFolder(folder), kFilter));
    };
    return dialogs;
}
