#include "SettingsFile.h"

#include "EnvelopeFormat.h"
#include "TrimSpaces.h"
#include "platform/DirectoryListing.h"
#include "platform/RuntimeError.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"

#include <QLatin1String>

namespace {

// The directory text already ends in its separator, or is empty (the file is
// then looked for in the current folder).
QString settingsPath(const DirectoryLookup& systemDirectory)
{
    return systemDirectory() + QLatin1String(kSettingsFileName);
}

}  // namespace

void LoadSettings(CoordinateBoxes& boxes, const DirectoryLookup& systemDirectory)
{
    const QString path = settingsPath(systemDirectory);
    // Letter for letter: only a file listed as exactly "ndrc.dll" is kept.
    if (platform::listedFileName(path) != QLatin1String(kSettingsFileName)) {
        WriteFactorySettings(path);
    }

    platform::TextFileReader file(path);
    int index = -1;
    while (!file.atEnd()) {
        ++index;
        const QString text = trimSpaces(file.readLine());
        try {
            boxes.setText(index, text);
        } catch (const platform::RuntimeError& error) {
            if (error.kind() != platform::RuntimeError::Kind::ControlArrayIndex) {
                throw;
            }
            // Passed on, naming the file and the line that found no box.
            throw platform::RuntimeError(
                error.kind(), QStringLiteral("Il file «%1» ha troppe righe: la riga %2 non ha una "
                                             "casella in cui andare. %3")
                                  .arg(path, QString::number(index + 1), error.message()));
        }
    }
}

void WriteFactorySettings(const QString& path)
{
    platform::TextFileWriter file(path);
    for (const char* value : kFactoryValues) {
        file.writeLine(QLatin1String(value));
    }
    file.commit();
}

void SaveSettings(const CoordinateBoxes& boxes, const DirectoryLookup& systemDirectory)
{
    platform::TextFileWriter file(settingsPath(systemDirectory));
    for (int index = 0; index < boxes.count(); ++index) {
        file.writeLine(trimSpaces(boxes.text(index)));
    }
    file.commit();
}
