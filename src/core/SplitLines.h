#pragma once

#include <QString>
#include <QStringList>

namespace zl {

// The lines of one address block, in order; the print job reads member i as
// at(i - 1). Equal lines are separate members, and a member may be empty.
using AddressLines = QStringList;

// Empties addressLines and fills it with the lines of an address box's text.
// Only CR LF ends a line (a lone CR or LF is an ordinary character); each line
// loses the spaces at its ends, and nothing else. Empty lines are kept, except
// the piece after the last CR LF, which is kept only when it is not empty.
void SplitLines(const QString& boxText, AddressLines& addressLines);

}  // namespace zl
