#pragma once

#include <QString>

namespace zl {

// The folder of the settings file, under the user's configuration folder.
inline constexpr auto kSettingsFolderName = "zelvo-e-lettere";

// The folder that holds the settings file, ending in "/":
// $XDG_CONFIG_HOME/zelvo-e-lettere, or $HOME/.config/zelvo-e-lettere when
// XDG_CONFIG_HOME is unset, empty or relative (as the XDG base directory rules
// ask). Made, with the folders above it, when missing. Looked up anew at every
// call. Throws RuntimeError (Kind::File) naming the folder and the system's
// reason when there is no folder to use: no absolute HOME, or a folder that
// cannot be made. The settings are never put anywhere else.
QString SystemDirectory();

}  // namespace zl
