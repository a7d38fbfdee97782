#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace zl::platform {

// A rectangle or rounded rectangle figure. It takes no mouse or keyboard
// input; controls placed after it stand above it.
class ShapeControl : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundedRectangle };

    struct Style {
        Kind kind = Kind::Rectangle;
        std::optional<QColor> fill;  // transparent inside when empty
        QColor border = Qt::black;
        int borderPixels = 1;
    };

    ShapeControl(const Style& style, QWidget* parent = nullptr);

    const Style& style() const { return m_style; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
};

}  // namespace zl::platform
