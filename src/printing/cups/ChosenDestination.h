#pragma once

#include <QByteArray>
#include <QString>

#include <cups/cups.h>

#include <optional>

namespace zl::printing {

// The default printer as the user chose it, looked up where lp looks: the
// environment (LPDEST, then PRINTER unless it says "lp"), then the user's
// lpoptions file, then the system's. With no choice anywhere the print
// system's own default serves.
struct ChosenDestination {
    QByteArray name;
    QByteArray instance;  // empty for the printer itself
    // Where the choice was made, as a report says it: "dalla variabile
    // d'ambiente LPDEST", "nel file «…/lpoptions»".
    QString madeIn;
};

// The user's choice of default printer, or nothing when there is none.
std::optional<ChosenDestination> ChooseDestination();

// The options that the lpoptions files keep for a printer (or one of its
// instances): the system's first, then the user's over them, as lp takes
// them. The caller frees them with cupsFreeOptions.
int SavedOptions(const QByteArray& name, const QByteArray& instance, cups_option_t** options);

}  // namespace zl::printing
