#include "Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace zl::platform {

namespace {

void ReadPngFrom(QImageReader& reader, const QString& resource)
{
    reader.setFileName(resource);
    reader.setFormat(QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
}

// "name@2x.png" beside "name.png".
QString DoubledName(const QString& resource)
{
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash) {
        return resource + QLatin1String("@2x");
    }
    return resource.left(dot) + QLatin1String("@2x") + resource.mid(dot);
}

bool Covers(QSize rendition, QSize pixels)
{
    return rendition.width() >= pixels.width() && rendition.height() >= pixels.height();
}

}  // namespace

QImage ReadPicture(const QString& resource)
{
    QImageReader reader;
    ReadPngFrom(reader, resource);
    return reader.read();
}

QImage ScalePicture(const QString& resource, QSize pixels)
{
    // The header alone tells the size, so only the rendition in use is
    // decoded.
    QImageReader reader;
    ReadPngFrom(reader, resource);
    const QSize single = reader.size();
    if (single != pixels && !Covers(single, pixels)) {
        const QString doubled = DoubledName(resource);
        if (QFile::exists(doubled)) {
            ReadPngFrom(reader, doubled);
        }
    }
    QImage image = reader.read();
    if (!image.isNull() && image.size() != pixels && !pixels.isEmpty()) {
        // Averages the pixels it leaves out, unlike a scaled draw.
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QIcon MakeIcon(const QStringList& resources)
{
    // Added as pictures, not as files: a file would have QIcon look through
    // the icon engine plugins for one that reads its kind.
    QIcon icon;
    for (const QString& resource : resources) {
        icon.addPixmap(QPixmap::fromImage(ReadPicture(resource)));
    }
    return icon;
}

}  // namespace zl::platform
