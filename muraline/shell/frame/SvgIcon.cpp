/*
 * Reads a picture's bytes when the icon is made and puts off the rendering: the engine draws a
 * pixmap the first time a size and mode are asked for, then answers from its hash. Painting goes
 * through the same lookup, so both routes share one cache.
 */
#include "shell/frame/SvgIcon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// Draws one picture on demand and keeps what it drew, by size and mode.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        // The state is left out of the key, so on and off share one pixmap; 16 by 16 when disabled
        // gives "16x16/1".
        const QString key =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        const auto cached = m_pixmaps.constFind(key);
        if (cached != m_pixmaps.constEnd()) {
            return *cached;
        }
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        QSvgRenderer(m_svg).render(&painter);
        painter.end();
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return *m_pixmaps.insert(key, drawn);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At ratio 2 a 16 by 16 rectangle needs a 32 by 32 pixmap. The ratio is set on a local
        // copy, so the cached one keeps its own.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_svg); }

private:
    QByteArray m_svg;
    QHash<QString, QPixmap> m_pixmaps;
};

} // namespace

namespace SvgIcon {

QIcon Load(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return QIcon();
    }
    return QIcon(new SvgIconEngine(file.readAll()));
}

} // namespace SvgIcon
