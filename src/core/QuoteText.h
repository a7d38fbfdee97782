#pragma once

#include <QString>
#include <QStringView>

namespace zl {

// The longest stretch of a user's text that a report quotes whole.
inline constexpr qsizetype kQuotedCharacters = 40;

// A user's text as a report quotes it: between «», cut to its first
// characters and "…" when it is longer than kQuotedCharacters, so that a
// report stays as wide as a message box.
QString QuoteText(QStringView text);

}  // namespace zl
