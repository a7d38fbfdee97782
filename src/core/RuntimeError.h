#pragma once

#include <QString>

#include <exception>
#include <string>

namespace zl {

// The one error type of the program. Its message names what failed, the file or
// value concerned and, where there is one, the system's reason, in Italian like
// the rest of the interface.
class RuntimeError : public std::exception {
public:
    enum class Kind {
        Overflow,           // a number that does not fit its type
        ControlArrayIndex,  // an index with no member: a control, or a settings line with no box
        File,               // the settings folder or file cannot be found, made, read or written
        Print,              // the printer or the print system failed
    };

    RuntimeError(Kind kind, QString message);

    Kind kind() const noexcept { return m_kind; }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    Kind m_kind;
    QString m_message;
    std::string m_utf8;
};

}  // namespace zl
