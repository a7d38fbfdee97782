/*
 * Draws a line between two parent-pixel points in a widget covering their bounding box grown by
 * the pen width, so thick ends are not clipped.
 */
#include "LineControl.h"

#include <QPainter>

namespace zl::platform {

LineControl::LineControl(QPoint from, QPoint to, QColor colour, int widthPixels, QWidget* parent)
    : QWidget(parent), m_from(from), m_to(to), m_colour(colour), m_width(widthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const int margin = widthPixels;
    setGeometry(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
}

void LineControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    // Subtracting pos() turns parent coordinates into the widget's own.
    painter.drawLine(m_from - pos(), m_to - pos());
}

}  // namespace zl::platform
