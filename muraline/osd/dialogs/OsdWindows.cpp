#include "osd/dialogs/OsdWindows.h"

#include "BmpFile.h"
#include "osd/BitmapImage.h"
#include "osd/CBmpDat.h"
#include "osd/PictureUpload.h"
#include "osd/dialogs/CBCGPAllotypeWinDlg.h"
#include "osd/dialogs/CBCGPOSDPropertyDlg.h"
#include "osd/dialogs/CBCGPSendTextDlg.h"
#include "osd/dialogs/COSDInsertTextDlg.h"
#include "osd/dialogs/CRenameOSDSourceDlg.h"
#include "scenes/dialogs/SettingFonts.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

namespace {

constexpr int IDD_OSD_PROGRESS = 259;
constexpr int IDC_PROGRESS_BAR = 1189;
constexpr int IDC_PROGRESS_TEXT = 1190;
// The canvas's size until the first subtitle sizes it.
constexpr QSize kFirstCanvasSize(1024, 768);

// The subtitle window and its canvas, made at the first opening; the window goes first, since
// it draws on the canvas.
struct SubtitleWindow
{
    std::unique_ptr<CBmpDat> canvas;
    QPointer<CBCGPSendTextDlg> window;

    ~SubtitleWindow() { delete window.data(); }
};

// Cancel (its button, Escape or closing the window) counts only while chunks are still to go:
// once the bar is full every chunk went out, and the window waits for the upload's end.
class OsdProgressWindow : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;

    void reject() override
    {
        if (value() < maximum()) {
            QProgressDialog::reject();
        }
    }
};

} // namespace

bool RunOsdProgress(PictureUpload& upload, int maximum, QWidget* owner)
{
    OsdProgressWindow dialog(owner);
    dialog.setObjectName(QStringLiteral("IDD%1").arg(IDD_OSD_PROGRESS));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    auto* bar = new QProgressBar(&dialog);
    bar->setObjectName(QString::number(IDC_PROGRESS_BAR));
    bar->setTextVisible(false);
    dialog.setBar(bar);
    dialog.setRange(0, maximum);
    dialog.setValue(0);
    dialog.setLabelText(QStringLiteral("0%"));
    // The window's own link from canceled to cancel() (made by name, so undone by name) would
    // reset and hide it whatever the bar shows.
    QObject::disconnect(&dialog, SIGNAL(canceled()), &dialog, SLOT(cancel()));
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, &QDialog::reject);
    bool finished = false;
    QObject::connect(&upload, &PictureUpload::Progress, &dialog, [&dialog, maximum](int chunks) {
        const int shown = std::min(chunks, maximum);
        dialog.setValue(shown);
        dialog.setLabelText(QStringLiteral("%1%").arg(qint64(shown) * 100 / std::max(maximum, 1)));
    });
    QObject::connect(&upload, &PictureUpload::Finished, &dialog, [&dialog, &finished] {
        finished = true;
        dialog.accept();
    });
    if (!upload.IsRunning()) {
        // Ended before the window could show: its end is taken as it came.
        return true;
    }
    const int answer = dialog.exec();
    return finished || answer == QDialog::Accepted;
}

bool RenderOsdLabelBitmap(int n, const QString& path, const OsdItem& item)
{
    const int width = std::clamp(item.width, 1, PictureUpload::kLimit.width());
    const int height = std::clamp(item.height, 1, PictureUpload::kLimit.height());
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(ToQColor(item.backColour));
    {
        QPainter painter(&image);
        const QFont font = ToQFont(item.font);
        painter.setFont(font);
        const QString text = QStringLiteral("OSD %1").arg(n);
        const QFontMetrics metrics(font);
        const QSize extent(metrics.horizontalAdvance(text), metrics.height());
        const QRect box((width - extent.width()) / 2, (height - extent.height()) / 2,
                        extent.width(), extent.height());
        painter.fillRect(box, Qt::white);
        painter.setPen(ToQColor(item.textColour));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
    return BmpFile::Write(path, ToBitmapImage(image));
}

OsdDialogs MakeOsdWindows(QWidget* owner)
{
    QPointer<QWidget> parent(owner);
    OsdDialogs dialogs;
    dialogs.openPicture = [parent]() -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(
            parent, QString(), QString(), QStringLiteral("bitmap fileopen(*.bmp) (*.bmp)"));
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return path;
    };
    dialogs.renameItem = [parent](int language, int n, const QString& name) {
        return CRenameOSDSourceDlg::Run(language, n, name, parent);
    };
    dialogs.insertText = [parent](int language, const OsdItem& item, const QString& path) {
        return COSDInsertTextDlg::Run(language, item, path, parent);
    };
    dialogs.pictureProperty = [parent](const OsdPictureProperty::Inputs& inputs) {
        return CBCGPOSDPropertyDlg::Run(inputs, parent);
    };
    dialogs.allotypeWindow = [parent](const AllotypeWindow::Opening& opening) {
        return CBCGPAllotypeWinDlg::Run(opening, parent);
    };
    dialogs.renderLabel = RenderOsdLabelBitmap;
    auto subtitle = std::make_shared<SubtitleWindow>();
    // The subtitle window stays on top of the view it covers: the progress of the picture it
    // hands over must open over it, not hidden beneath it.
    dialogs.progress = [parent, subtitle](PictureUpload& upload, int maximum, int) {
        QWidget* over = subtitle->window && subtitle->window->isVisible()
                            ? static_cast<QWidget*>(subtitle->window.data())
                            : parent.data();
        return RunOsdProgress(upload, maximum, over);
    };
    dialogs.subtitleWindow = [parent,
                              subtitle](int language, const QString& modelFolder,
                                        std::function<void(const TextBitmapInfo&)> handOver) {
        if (!parent) {
            return;
        }
        if (!subtitle->canvas) {
            subtitle->canvas = std::make_unique<CBmpDat>();
            subtitle->canvas->Reset(kFirstCanvasSize.width(), kFirstCanvasSize.height());
        }
        if (!subtitle->window) {
            subtitle->window = new CBCGPSendTextDlg(parent);
            subtitle->window->SelectFirstFont();
        }
        const QRect viewRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        subtitle->window->Open(subtitle->canvas.get(), language, modelFolder, std::move(handOver),
                               viewRect);
    };
    return dialogs;
}
