#include "PictureBox.h"

#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace zl::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QString& resource)
{
    m_resource = resource;
    m_pixmap = QPixmap();
    m_pixmapSize = QSize();
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Made again only when the control changes size or moves to a screen of
    // another pixel ratio.
    if (pixels != m_pixmapSize) {
        m_pixmapSize = pixels;
        m_pixmap = QPixmap::fromImage(ScalePicture(m_resource, pixels));
        m_pixmap.setDevicePixelRatio(ratio);
    }
    if (m_pixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), m_pixmap, QRectF(m_pixmap.rect()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) {
        Q_EMIT clicked();
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click comes as this event alone. Qt would
    // take it for another press, and its release for another click; the old
    // toolkit's picture answers it with a double-click that nothing handles.
    m_pressed = false;
    event->accept();
}

}  // namespace zl::platform
