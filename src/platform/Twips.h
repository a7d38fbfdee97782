#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zl::platform {

// Window geometry is given in twips (1440 to the inch); the screen counts
// logical pixels. Pixels = twips x dpi / 1440, at the primary screen's logical
// resolution (15 twips to a pixel at 96 dpi).
inline constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips);
int TwipsToPixels(int twips, qreal dpi);
QPoint TwipsToPixels(QPoint twips);
QSize TwipsToPixels(QSize twips);
// Each edge converted on its own, as the old Windows forms placed a control.
QRect TwipsToPixels(int left, int top, int width, int height);

}  // namespace zl::platform
