// Renders the program's SVG pictures to PNG at build time, so that the
// program shows them without an SVG renderer (and its start-up cost).
//
//   render-pictures SVG WIDTHxHEIGHT=PNG [WIDTHxHEIGHT=PNG...]
//
// Each PNG is the whole SVG stretched over WIDTH x HEIGHT pixels, on a
// transparent ground, drawn as the SVG renderer draws it on the screen.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace zl {

namespace {

// A build without a desktop session has no runtime folder, which Qt warns of
// at start; nothing here needs one.
void ReportMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool RenderPicture(QSvgRenderer& renderer, QSize pixels, const QString& png)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    return image.save(png, "PNG");
}

int RenderPictures(const QStringList& arguments)
{
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: render-pictures SVG WIDTHxHEIGHT=PNG [WIDTHxHEIGHT=PNG...]\n");
        return 2;
    }
    const QString& svg = arguments.at(1);
    QSvgRenderer renderer;
    if (!renderer.load(svg)) {
        std::fprintf(stderr, "render-pictures: cannot read %s\n", qPrintable(svg));
        return 1;
    }
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);

    static const QRegularExpression kRendition(
        QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)=(.+)$"));
    for (const QString& argument : arguments.mid(2)) {
        const QRegularExpressionMatch rendition = kRendition.match(argument);
        if (!rendition.hasMatch()) {
            std::fprintf(stderr, "render-pictures: not WIDTHxHEIGHT=PNG: %s\n",
                         qPrintable(argument));
            return 2;
        }
        const QSize pixels(rendition.captured(1).toInt(), rendition.captured(2).toInt());
        const QString png = rendition.captured(3);
        if (!RenderPicture(renderer, pixels, png)) {
            std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}

}  // namespace

}  // namespace zl

int main(int argc, char* argv[])
{
    // No screen is needed, whatever the build's environment: the pictures are
    // drawn into images, with the fonts that fontconfig finds.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(zl::ReportMessage);
    const QGuiApplication application(argc, argv);
    return zl::RenderPictures(QGuiApplication::arguments());
}
