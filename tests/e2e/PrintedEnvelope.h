#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A job that landed in the test print system, read back as lines of text with
// their extent in millimetres from the sheet's top-left corner.
struct PrintedLine {
    QString text;
    double left;
    double right;
    double top;
    double centre() const { return (left + right) / 2; }
    double width() const { return right - left; }
};

struct PrintedEnvelope {
    QString file;
    double widthMm = 0;
    double heightMm = 0;
    std::vector<PrintedLine> lines;  // top to bottom

    const PrintedLine* line(const QString& text) const;
};

// An envelope format's coordinates in millimetres.
struct Coordinates {
    double senderX, senderY, recipientX, recipientY;
};

// Checks a printed envelope against the layout: sender lines hang from the
// sender Y 3 mm apart, centred on the sender X; recipient lines stand on the
// recipient Y 4 mm apart, centred on the recipient X less the widest line's
// width in the sender's 8-point type (8/10 of its printed 10-point width).
void ExpectPlacedAt(const PrintedEnvelope& envelope, const QStringList& sender,
                    const QStringList& recipient, Coordinates at);

// Waits for a landed job holding the given word and reads it back.
std::optional<PrintedEnvelope> WaitForPrintedEnvelope(const QString& word, int timeoutMs = 15000);
// A word that tells one test's printed job apart from every other's.
QString UniqueWord();
