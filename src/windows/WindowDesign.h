#pragma once

#include <QColor>
#include <QString>

// The face and the colours that the windows' designs share.
namespace zl {

// The face of every text in the windows; fontconfig matches it (Liberation
// Sans has its metrics).
inline const QString kFaceName = QStringLiteral("Arial");

inline constexpr QColor kBlack(0, 0, 0);
inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kBlue(0, 0, 255);
inline constexpr QColor kSilver(192, 192, 192);

}  // namespace zl
