/*
 * Turns an errno value into the system's message, decoded from the local 8-bit encoding.
 */
#include "SystemErrorText.h"

#include <cstring>

namespace zl {

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace zl
