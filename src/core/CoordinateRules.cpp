#include "CoordinateRules.h"

#include "QuoteText.h"
#include "RuntimeError.h"
#include "TrimSpaces.h"

#include <QByteArray>
#include <QStringView>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zl {

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype from)
{
    while (from < text.size() && isDecimalDigit(text[from])) {
        ++from;
    }
    return from;
}

bool isSign(QStringView text, qsizetype at)
{
    return at < text.size() && (text[at] == u'+' || text[at] == u'-');
}

// The length of the number that text begins with, or 0 when it begins with
// none. A number is: spaces, an optional sign, decimal digits, optionally a
// full stop and more digits, optionally "e" or "E", an optional sign and
// digits. A fraction or exponent without digits is not part of the number,
// so "7." and "7e" begin with the number 7. Only ASCII digits count: the
// rules must read the same texts alike on every system and in every locale.
qsizetype leadingNumberLength(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ') {
        ++at;
    }
    if (isSign(text, at)) {
        ++at;
    }
    const qsizetype integerEnd = skipDigits(text, at);
    if (integerEnd == at) {
        return 0;
    }
    at = integerEnd;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype fractionEnd = skipDigits(text, at + 1);
        if (fractionEnd > at + 1) {
            at = fractionEnd;
        }
    }
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        const qsizetype digitsStart = isSign(text, at + 1) ? at + 2 : at + 1;
        const qsizetype exponentEnd = skipDigits(text, digitsStart);
        if (exponentEnd > digitsStart) {
            at = exponentEnd;
        }
    }
    return at;
}

// Qt sets the process's locale from the environment, which may make ","
// the decimal separator of plain strtod; the grammar above has ".".
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

double leadingNumber(QStringView text)
{
    const qsizetype length = leadingNumberLength(text);
    if (length == 0) {
        return 0.0;
    }
    // The recognised number is ASCII only. Out of the double's range strtod
    // gives an infinity (caught as overflow below) or a value near 0, which
    // rounds to 0 as it should.
    const QByteArray number = text.first(length).toLatin1();
    return strtod_l(number.constData(), nullptr, cLocale());
}

}  // namespace

QString CheckCoordinateText(const QString& text)
{
    QString trimmed = TrimSpaces(text);
    if (trimmed.isEmpty() || leadingNumberLength(trimmed) != trimmed.size()) {
        return QStringLiteral("0");
    }
    return trimmed;
}

qint16 CoordinateValue(const QString& text)
{
    // nearbyint in the default rounding mode takes halves to the even number.
    const double whole = std::nearbyint(leadingNumber(text));
    if (!(whole >= std::numeric_limits<qint16>::min() &&
          whole <= std::numeric_limits<qint16>::max())) {
        throw RuntimeError(
            RuntimeError::Kind::Overflow,
            // One arg() call, so a "%2" inside the text stays as it is.
            QStringLiteral("Overflow: la coordinata %1 è fuori dall'intervallo da %2 a %3.")
                .arg(QuoteText(text), QString::number(std::numeric_limits<qint16>::min()),
                     QString::number(std::numeric_limits<qint16>::max())));
    }
    return static_cast<qint16>(whole);
}

Coordinates SelectedCoordinates(const EnvelopeSettings& settings)
{
    // Only the selected format's four texts are converted: a bad text of
    // another format never stops a print.
    Coordinates values{};
    for (int offset = 0; offset < kValuesPerFormat; ++offset) {
        values[static_cast<std::size_t>(offset)] =
            CoordinateValue(settings.text(settings.format, static_cast<CoordinateOffset>(offset)));
    }
    return values;
}

}  // namespace zl
