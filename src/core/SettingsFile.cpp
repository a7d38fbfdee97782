/*
 * Reads, writes and restores the settings file in the settings folder. LoadSettings first makes
 * sure the folder lists the file under its exact name, writing the factory values when it does
 * not, then reads it line by line through TextFileReader. SaveSettings and WriteFactorySettings
 * both write through TextFileWriter, where only commit() puts the new file in place.
 */
#include "SettingsFile.h"

#include "DirectoryListing.h"
#include "EnvelopeFormat.h"
#include "RuntimeError.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"
#include "TrimSpaces.h"

#include <QLatin1String>

namespace zl {

QString SettingsPath(const QString& folder)
{
    return folder + QLatin1String(kSettingsFileName);
}

void LoadSettings(const QString& folder, EnvelopeSettings& settings)
{
    const QString path = SettingsPath(folder);
    // Letter for letter: only a file listed as exactly "ndrc.dll" is kept.
    if (ListedFileName(path) != QLatin1String(kSettingsFileName)) {
        // The factory file is written before the reader opens, so the loop below reads the factory
        // values.
        WriteFactorySettings(path);
    }

    TextFileReader file(path);
    std::size_t index = 0;
    for (; !file.atEnd(); ++index) {
        // The line is read before its place is looked for.
        QString text = TrimSpaces(file.readLine());
        // The check follows the read, so a thirteenth line throws only after texts 0 to 11 are
        // set.
        if (index >= settings.texts.size()) {
            throw RuntimeError(
                RuntimeError::Kind::ControlArrayIndex,
                QStringLiteral("Il file «%1» ha troppe righe: la riga %2 non ha una "
                               "casella in cui andare (le caselle sono %3).")
                    .arg(path, QString::number(index + 1), QString::number(settings.texts.size())));
        }
        settings.texts[index] = std::move(text);
    }
}

void WriteFactorySettings(const QString& path)
{
    TextFileWriter file(path);
    for (const char* value : kFactoryValues) {
        file.writeLine(QLatin1String(value));
    }
    // Without this commit() the written lines are dropped and the previous file stays.
    file.commit();
}

void SaveSettings(const EnvelopeSettings& settings, const QString& folder)
{
    TextFileWriter file(SettingsPath(folder));
    for (const QString& text : settings.texts) {
        file.writeLine(TrimSpaces(text));
    }
    file.commit();
}

}  // namespace zl
