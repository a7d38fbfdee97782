#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Window geometry is given in twips (1440 to the inch); the screen counts
// logical pixels. Pixels = twips x dpi / 1440, at the primary screen's logical
// resolution (15 twips to a pixel at 96 dpi).
inline constexpr int kTwipsPerInch = 1440;

int twipsToPixels(int twips);
int twipsToPixels(int twips, qreal dpi);
QPoint twipsToPixels(QPoint twips);
QSize twipsToPixels(QSize twips);
// Each edge converted on its own, as the toolkit places a control.
QRect twipsToPixels(int left, int top, int width, int height);

}  // namespace platform
