#pragma once

#include "EnvelopeFormat.h"

#include <QString>

#include <array>

namespace zl {

// The envelope settings as the program holds them for the whole run: the
// coordinate table (twelve texts, four per format in format order: sender X,
// sender Y, recipient X, recipient Y) and the selected format. The texts are
// kept as the user typed them or the file held them; they become numbers only
// at print time (CoordinateValue). "11 x 23" is selected in every new value:
// the choice is never stored.
struct EnvelopeSettings {
    std::array<QString, kCoordinateCount> texts;
    EnvelopeFormat format = EnvelopeFormat::Format11x23;

    // The text of value offset of the given format.
    const QString& text(EnvelopeFormat of, CoordinateOffset offset) const
    {
        return texts.at(static_cast<std::size_t>(FirstIndex(of)) +
                        static_cast<std::size_t>(offset));
    }

    bool operator==(const EnvelopeSettings&) const = default;
};

// The factory values of every format, "11 x 23" selected.
EnvelopeSettings FactorySettings();

}  // namespace zl
