#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A PDF read back with poppler's tools, as a printed sheet is checked by eye.
namespace pdf {

inline constexpr double kMillimetresPerPoint = 25.4 / 72;

// A word's box in points from the page's top-left corner.
struct Word {
    QString text;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

struct Page {
    double width;
    double height;
    std::vector<Word> words;
};

// The pages with their words, by pdftotext -bbox; empty when it fails.
std::vector<Page> ReadWords(const QString& pdfPath);

// The rows of pdffonts' table (name, type, encoding, emb, sub, uni, object).
QStringList ReadFonts(const QString& pdfPath);

}  // namespace pdf
