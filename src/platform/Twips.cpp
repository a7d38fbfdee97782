/*
 * Converts twips to logical pixels, either at a given resolution or at the primary screen's,
 * rounding to the nearest pixel. Points, sizes and rectangles convert each coordinate separately.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zl::platform {

namespace {

qreal screenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 96 dpi is assumed.
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

int TwipsToPixels(int twips, qreal dpi)
{
    // Halves round away from zero. At 96 dpi, 1440 twips give 96 pixels, and 100 twips give 6.67,
    // which rounds to 7.
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int TwipsToPixels(int twips)
{
    return TwipsToPixels(twips, screenDpi());
}

QPoint TwipsToPixels(QPoint twips)
{
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())};
}

QSize TwipsToPixels(QSize twips)
{
    return {TwipsToPixels(twips.width()), TwipsToPixels(twips.height())};
}

QRect TwipsToPixels(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace zl::platform
