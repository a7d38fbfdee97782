/*
 * Builds the factory settings: each factory value, read as Latin-1, fills the text at its own
 * index, and the format keeps its default.
 */
#include "EnvelopeSettings.h"

#include <QLatin1String>

namespace zl {

EnvelopeSettings FactorySettings()
{
    EnvelopeSettings settings;
    for (std::size_t index = 0; index < kFactoryValues.size(); ++index) {
        settings.texts[index] = QLatin1String(kFactoryValues[index]);
    }
    return settings;
}

}  // namespace zl
