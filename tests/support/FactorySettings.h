#pragma once

#include "core/EnvelopeSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The factory settings, written out once for every test and apart from the
// program's own table, so that a change there shows.
namespace zl::test {

// A new settings file, byte for byte: twelve CR LF lines, 56 bytes.
inline const QByteArray kFactoryBytes = QByteArrayLiteral(
    "90\r\n55\r\n295\r\n145\r\n160\r\n50\r\n295\r\n145\r\n145\r\n50\r\n290\r\n150\r\n");

// The twelve coordinate texts it holds, in table order.
inline QStringList FactoryTexts()
{
    return {QStringLiteral("90"),  QStringLiteral("55"),  QStringLiteral("295"),
            QStringLiteral("145"), QStringLiteral("160"), QStringLiteral("50"),
            QStringLiteral("295"), QStringLiteral("145"), QStringLiteral("145"),
            QStringLiteral("50"),  QStringLiteral("290"), QStringLiteral("150")};
}

// Settings holding these texts from index 0 on, the rest empty, "11 x 23"
// selected.
inline EnvelopeSettings SettingsWithTexts(const QStringList& texts)
{
    EnvelopeSettings settings;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        settings.texts.at(static_cast<std::size_t>(index)) = texts.at(index);
    }
    return settings;
}

// The twelve texts of the settings, in table order.
inline QStringList TextsOf(const EnvelopeSettings& settings)
{
    return {settings.texts.begin(), settings.texts.end()};
}

}  // namespace zl::test
