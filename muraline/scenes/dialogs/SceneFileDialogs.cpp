#include "scenes/dialogs/SceneFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>

namespace {

const QString kFilter = QStringLiteral("Backup data file(*.ini)");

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
        return Chosen(
            QFileDialog::getOpenFileName(owner, QString(), folder + QDir::separator(), kFilter));
    };
    dialogs.saveScene = [owner](const QString& folder) {
        return Chosen(
            QFileDialog::getSaveFileName(owner, QString(), folder + QDir::separator(), kFilter));
    };
    return dialogs;
}
