#include "QuoteText.h"

namespace zl {

QString QuoteText(QStringView text)
{
    if (text.size() <= kQuotedCharacters) {
        return u'«' + text.toString() + u'»';
    }
    // Never cut between the two halves of a character outside the basic plane.
    qsizetype kept = kQuotedCharacters - 1;
    if (text[kept - 1].isHighSurrogate()) {
        --kept;
    }
    return u'«' + text.first(kept).toString() + u'…' + u'»';
}

}  // namespace zl
