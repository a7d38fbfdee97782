/*
 * Stores an error's kind and message, with a UTF-8 copy for what().
 */
#include "RuntimeError.h"

#include <utility>

namespace zl {

// m_utf8 reads m_message, not the moved-from message; member order makes m_message ready first.
RuntimeError::RuntimeError(Kind kind, QString message)
    : m_kind(kind), m_message(std::move(message)), m_utf8(m_message.toStdString())
{
}

}  // namespace zl
