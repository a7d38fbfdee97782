#include "SplitLines.h"

#include "TrimSpaces.h"

#include <utility>

namespace zl {

void SplitLines(const QString& boxText, AddressLines& addressLines)
{
    addressLines.clear();

    const QStringView lineBreak = u"\r\n";
    QStringView rest = boxText;
    for (qsizetype at = rest.indexOf(lineBreak); at >= 0; at = rest.indexOf(lineBreak)) {
        addressLines.append(TrimSpaces(rest.first(at)));
        rest = rest.sliced(at + lineBreak.size());
    }
    // The piece after the last break is a line only when something is left of it.
    QString last = TrimSpaces(rest);
    if (!last.isEmpty()) {
        addressLines.append(std::move(last));
    }
}

}  // namespace zl
