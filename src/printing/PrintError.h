#pragma once

#include "core/RuntimeError.h"

#include <QString>

namespace zl::printing {

// The error of a print that could not be made or sent.
inline RuntimeError PrintError(const QString& message)
{
    return RuntimeError(RuntimeError::Kind::Print, message);
}

}  // namespace zl::printing
