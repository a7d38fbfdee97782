#pragma once

#include "EnvelopeFormat.h"
#include "EnvelopeSettings.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace zl {

// A format's four values in whole millimetres, by CoordinateOffset.
using Coordinates = std::array<qint16, kValuesPerFormat>;

// The check made when the setup window is left: the text trimmed of spaces,
// or "0" when that is empty or not a number. Never fails.
QString CheckCoordinateText(const QString& text);

// The conversion at print time: the text's leading number, rounded to the
// nearest whole number (halves to even). Throws RuntimeError (Kind::Overflow)
// when that lies outside -32768..32767.
qint16 CoordinateValue(const QString& text);

// The selected format's four values, each converted with CoordinateValue.
Coordinates SelectedCoordinates(const EnvelopeSettings& settings);

}  // namespace zl
