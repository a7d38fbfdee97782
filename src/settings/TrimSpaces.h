#pragma once

#include <QString>
#include <QStringView>

// The text without the space characters at both ends. Only the space (code
// 32) goes: tabs, zero characters and other white space stay, so this is not
// QString::trimmed().
QString trimSpaces(QStringView text);
