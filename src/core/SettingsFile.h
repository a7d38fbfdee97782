#pragma once

#include "EnvelopeSettings.h"

#include <QString>

namespace zl {

// The settings file: the twelve coordinate texts, one per line, Latin-1 bytes,
// each line ended by CR LF. The selected format is never stored. A settings
// path that leads to something other than a regular file (a folder, a FIFO, a
// socket, a device) is neither read nor replaced. Every failure throws
// RuntimeError naming the file and the cause.
inline constexpr auto kSettingsFileName = "ndrc.dll";

// The settings file's path in a folder that ends in its separator (see
// SystemDirectory).
QString SettingsPath(const QString& folder);

// Creates the file with the factory values when the folder does not list it
// under exactly this name, then sets the texts from index 0 on from its lines,
// each trimmed of spaces. Lines end in CR LF or a lone LF. Texts for which the
// file has no line keep what they held. A thirteenth line has no text to go
// to: RuntimeError (Kind::ControlArrayIndex) naming the file and the line,
// with the first twelve lines already set.
void LoadSettings(const QString& folder, EnvelopeSettings& settings);

// Creates or replaces the file at path with the factory values.
void WriteFactorySettings(const QString& path);

// Replaces the file's content with the texts, trimmed of spaces, in index
// order. A failed save leaves the previous file whole.
void SaveSettings(const EnvelopeSettings& settings, const QString& folder);

}  // namespace zl
