#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace zl::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_renderer(new QSvgRenderer(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void PictureBox::setPicture(const QString& resource)
{
    m_resource = resource;
    m_renderer->load(resource);
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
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

}  // namespace zl::platform
