#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zl::platform {

// A picture drawn stretched over the control's rectangle. It answers the
// mouse alone: a click is a press and a release of the left button inside it,
// and a double-click is one click. It never takes the keyboard focus.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Loads a picture from the program's resources: a PNG rendered for the
    // control's size on a 96 dpi screen, with the same picture at twice that
    // size beside it ("name@2x.png") for screens with more pixels.
    void setPicture(const QString& resource);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_resource;
    // The picture at the control's size in device pixels, made at the first
    // paint for that size.
    QPixmap m_pixmap;
    QSize m_pixmapSize;
    bool m_pressed = false;
};

}  // namespace zl::platform
