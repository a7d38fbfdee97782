#pragma once

#include <QString>

#include <ostream>

// GoogleTest would print a QString as its bytes; a failure reads better with
// its text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
