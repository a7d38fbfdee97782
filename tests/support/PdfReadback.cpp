/*
 * Runs poppler's command-line tools as child processes and parses what they print. ReadWords
 * splits the XHTML of pdftotext -bbox at each closing page tag, then takes the page size and every
 * word box from each part. RunTool gives an empty string on any failure, so a failed run yields no
 * pages or no font rows.
 */
#include "PdfReadback.h"

#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 10 s; a timeout, a crash or a nonzero exit code all give an empty string.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString UnescapeXml(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // The ampersand goes last so that an escaped entity stays literal: "&amp;lt;" becomes "&lt;",
    // not "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

}  // namespace

std::vector<Page> ReadWords(const QString& pdfPath)
{
    const QString html = RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    static const QRegularExpression pageTag(uR"re(<page width="([\d.]+)" height="([\d.]+)">)re"_s);
    static const QRegularExpression wordTag(
        uR"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*?)</word>)re"_s);

    std::vector<Page> pages;
    // The text after the last closing page tag has no page tag and is skipped.
    for (const QString& part : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = pageTag.match(part);
        if (!page.hasMatch()) {
            continue;
        }
        Page read{page.captured(1).toDouble(), page.captured(2).toDouble(), {}};
        // The lazy (.*?) keeps each match inside one word element, even when several words share a
        // line.
        for (const QRegularExpressionMatch& word : wordTag.globalMatch(part)) {
            read.words.push_back({UnescapeXml(word.captured(5)), word.captured(1).toDouble(),
                                  word.captured(2).toDouble(), word.captured(3).toDouble(),
                                  word.captured(4).toDouble()});
        }
        pages.push_back(std::move(read));
    }
    return pages;
}

// On failure, the empty output splits into no lines, and mid(2) of that is an empty list.
QStringList ReadFonts(const QString& pdfPath)
{
    // The first two lines are the table's heading and its rule.
    return RunTool(QStringLiteral("pdffonts"), {pdfPath})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .mid(2);
}

}  // namespace pdf
