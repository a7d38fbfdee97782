#pragma once

#include <QString>

namespace zl {

// The system's own words for an error number (an errno value), as a report
// gives them after what failed.
QString SystemErrorText(int error);

}  // namespace zl
