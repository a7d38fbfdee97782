/*
 * Paints a passive rectangle or rounded rectangle, its border inset by half the pen width so the
 * whole stroke stays inside the widget.
 */
#include "ShapeControl.h"

#include <QPainter>

#include <algorithm>

namespace zl::platform {

ShapeControl::ShapeControl(const Style& style, QWidget* parent) : QWidget(parent), m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Antialiasing only for the rounded corners; square edges stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, m_style.kind == Kind::RoundedRectangle);

    // The border lies inside the shape's rectangle, as the old Windows forms drew it.
    const qreal half = m_style.borderPixels / 2.0;
    const QRectF area = QRectF(rect()).adjusted(half, half, -half, -half);

    painter.setPen(QPen(m_style.border, m_style.borderPixels));
    painter.setBrush(m_style.fill ? QBrush(*m_style.fill) : Qt::NoBrush);
    if (m_style.kind == Kind::RoundedRectangle) {
        // The corner radius is an eighth of the shorter side: an 80 by 40 widget gets 5 pixels.
        const qreal radius = std::min(width(), height()) / 8.0;
        painter.drawRoundedRect(area, radius, radius);
    } else {
        painter.drawRect(area);
    }
}

}  // namespace zl::platform
