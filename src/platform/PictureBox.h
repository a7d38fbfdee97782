#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace zl::platform {

// A picture drawn stretched over the control's rectangle. It answers the
// mouse alone: a click is a press and a release of the left button inside it.
// It never takes the keyboard focus.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Loads a picture from the program's resources (SVG).
    void setPicture(const QString& resource);
    const QString& picture() const { return m_resource; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* m_renderer;
    QString m_resource;
    bool m_pressed = false;
};

}  // namespace zl::platform
