#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zl::platform {

// The program's pictures are PNGs in its resources, rendered at build time
// for the sizes it shows them at. They are read with Qt's own PNG reader,
// told the format: left to guess it, Qt loads every image format plugin
// (and the SVG and JPEG libraries behind them) to ask each whether it reads
// the file.

// The picture in a PNG resource; null when it cannot be read.
QImage ReadPicture(const QString& resource);

// The picture of a PNG resource at exactly that many device pixels: the
// resource itself when it has that size, else the nearest of the resource and
// its rendition at twice the size ("name@2x.png") that is at least as large,
// or the larger of them, smoothly scaled to it. Null when the resource cannot
// be read.
QImage ScalePicture(const QString& resource, QSize pixels);

// An icon made of the PNG resources, one per size; Qt picks the one that
// fits each use.
QIcon MakeIcon(const QStringList& resources);

}  // namespace zl::platform
