#pragma once

#include <QString>
#include <QStringView>

namespace zl {

// The text without the space characters at both ends. Only the space (code
// 32) goes: tabs, zero characters, no-break spaces and other white space
// stay, so this is not QString::trimmed().
QString TrimSpaces(QStringView text);

}  // namespace zl
