#include "PrintedEnvelope.h"

#include "support/LandedJobs.h"
#include "support/PdfReadback.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

PrintedEnvelope readEnvelope(const QString& file, const pdf::Page& page)
{
    PrintedEnvelope envelope{
        file, page.width * pdf::kMillimetresPerPoint, page.height * pdf::kMillimetresPerPoint, {}};
    // Words of one printed line share their top; taken from left to right.
    std::vector<pdf::Word> words = page.words;
    std::sort(words.begin(), words.end(),
              [](const pdf::Word& a, const pdf::Word& b) { return a.xMin < b.xMin; });
    for (const pdf::Word& word : words) {
        const double top = word.yMin * pdf::kMillimetresPerPoint;
        auto line =
            std::find_if(envelope.lines.begin(), envelope.lines.end(),
                         [&](const PrintedLine& l) { return std::abs(l.top - top) < 0.05; });
        const double left = word.xMin * pdf::kMillimetresPerPoint;
        const double right = word.xMax * pdf::kMillimetresPerPoint;
        if (line == envelope.lines.end()) {
            envelope.lines.push_back({word.text, left, right, top});
        } else {
            line->text += QLatin1Char(' ') + word.text;
            line->left = std::min(line->left, left);
            line->right = std::max(line->right, right);
        }
    }
    std::sort(envelope.lines.begin(), envelope.lines.end(),
              [](const PrintedLine& a, const PrintedLine& b) { return a.top < b.top; });
    return envelope;
}

}  // namespace

const PrintedLine* PrintedEnvelope::line(const QString& text) const
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const PrintedLine& l) { return l.text == text; });
    return found == lines.end() ? nullptr : &*found;
}

QString uniqueWord()
{
    return QStringLiteral("Z%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                     QLatin1Char('0'));
}

std::optional<PrintedEnvelope> waitForPrintedEnvelope(const QString& word, int timeoutMs)
{
    const std::optional<LandedPage> landed = WaitForJobCarrying(word, timeoutMs);
    if (!landed) {
        return std::nullopt;
    }
    return readEnvelope(landed->path, landed->page);
}
