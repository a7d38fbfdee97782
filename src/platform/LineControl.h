#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace zl::platform {

// A straight line between two points of its parent. The control covers the
// line's bounding box, takes no input and is transparent elsewhere.
class LineControl : public QWidget {
    Q_OBJECT

public:
    // from and to are in the parent's pixels.
    LineControl(QPoint from, QPoint to, QColor colour, int widthPixels, QWidget* parent = nullptr);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
    int m_width;
};

}  // namespace zl::platform
