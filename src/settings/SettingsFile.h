#pragma once

#include "CoordinateBoxes.h"

#include <QString>

#include <functional>

// The settings file: twelve coordinate texts, one per CR LF line, in the
// directory that SystemDirectory gives. Every failure throws
// platform::RuntimeError naming the file and the cause.
inline constexpr auto kSettingsFileName = "ndrc.dll";

// Gives the directory of the settings file, ending in its separator (see
// SystemDirectory); asked anew each time a path is built.
using DirectoryLookup = std::function<QString()>;

// Creates the file with the factory values when it is missing, then sets the
// boxes from index 0 on from its lines.
void LoadSettings(CoordinateBoxes& boxes, const DirectoryLookup& systemDirectory);

// Creates or replaces the file at path with the factory values.
void WriteFactorySettings(const QString& path);

// Replaces the file's content with the boxes' texts.
void SaveSettings(const CoordinateBoxes& boxes, const DirectoryLookup& systemDirectory);
