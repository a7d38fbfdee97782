/*
 * Finds the printer the user has chosen by searching in order: LPDEST, then PRINTER unless it is
 * just "lp", then the first Default line of the user's lpoptions file, then that of the system's.
 * It also gathers a destination's saved options from both files. ReadSavedLines parses a file
 * afresh on each call, keeping only Dest and Default lines split into name, instance and option
 * text, and both ChoiceInFile and SavedOptions read through it. Each choice records, in Italian,
 * where it was made, for messages to the user.
 */
#include "ChosenDestination.h"

#include <QFile>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace zl::printing {

namespace {

// A line of an lpoptions file: "Dest name[/instance] options" or "Default
// name[/instance] options".
struct SavedLine {
    bool isDefault = false;
    QByteArray name;
    QByteArray instance;
    QByteArray options;
};

void SplitDestination(const QByteArray& destination, QByteArray& name, QByteArray& instance)
{
    // Splits at the first slash. "office/duplex" gives "office" and "duplex", "a/b/c" gives "a"
    // and "b/c", and with no slash the instance is empty.
    const qsizetype slash = destination.indexOf('/');
    name = slash < 0 ? destination : destination.left(slash);
    instance = slash < 0 ? QByteArray() : destination.mid(slash + 1);
}

qsizetype WordEnd(const QByteArray& line, qsizetype from)
{
    // Only spaces and tabs separate words. The result is the index just past the word, or the
    // line's size.
    while (from < line.size() && line[from] != ' ' && line[from] != '\t') {
        ++from;
    }
    return from;
}

qsizetype WordStart(const QByteArray& line, qsizetype from)
{
    while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) {
        ++from;
    }
    return from;
}

// The lines of an lpoptions file that name a destination; none when the
// file is missing or cannot be read, as for lp.
QList<SavedLine> ReadSavedLines(const QString& path)
{
    QList<SavedLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // A # anywhere starts a comment, even inside an option value, and the rest of the line is
        // dropped.
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0) {
            line.truncate(comment);
        }
        // The directive, the destination, and the options as they stand.
        line = line.trimmed();
        const qsizetype afterDirective = WordEnd(line, 0);
        // Directives are matched without regard to case, so "DEFAULT" and "dest" count too.
        const QByteArray directive = line.left(afterDirective).toLower();
        if (directive != "dest" && directive != "default") {
            continue;
        }
        const qsizetype destination = WordStart(line, afterDirective);
        const qsizetype afterDestination = WordEnd(line, destination);
        // A directive with nothing after it names no destination and is skipped.
        if (destination == afterDestination) {
            continue;
        }
        SavedLine saved;
        saved.isDefault = directive == "default";
        SplitDestination(line.mid(destination, afterDestination - destination), saved.name,
                         saved.instance);
        // The options stay as raw text until SavedOptions parses them.
        saved.options = line.mid(afterDestination).trimmed();
        lines.append(std::move(saved));
    }
    return lines;
}

QString SystemOptionsFile()
{
    // When set and not empty, CUPS_SERVERROOT replaces /etc/cups.
    const QByteArray root = qgetenv("CUPS_SERVERROOT");
    return QFile::decodeName(root.isEmpty() ? QByteArray("/etc/cups") : root) +
           QStringLiteral("/lpoptions");
}

// The user's own file, in the home folder that HOME names, else the account's.
QString UserOptionsFile()
{
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd* account = ::getpwuid(::getuid())) {
            home = account->pw_dir;
        }
    }
    // With no home folder at all there is no user file, and callers skip the empty path.
    return home.isEmpty() ? QString()
                          : QFile::decodeName(home) + QStringLiteral("/.cups/lpoptions");
}

std::optional<ChosenDestination> ChoiceInEnvironment(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    // PRINTER set to "lp" counts as no choice, so the search goes on; LPDEST set to "lp" is kept.
    if (value.isEmpty() || (qstrcmp(variable, "PRINTER") == 0 && value == "lp")) {
        return std::nullopt;
    }
    ChosenDestination chosen;
    SplitDestination(value, chosen.name, chosen.instance);
    chosen.madeIn = QStringLiteral("dalla variabile d'ambiente %1").arg(QLatin1String(variable));
    return chosen;
}

std::optional<ChosenDestination> ChoiceInFile(const QString& path)
{
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // The first Default line decides; Dest lines play no part in the choice.
    for (const SavedLine& line : ReadSavedLines(path)) {
        if (line.isDefault) {
            return ChosenDestination{line.name, line.instance,
                                     QStringLiteral("nel file «%1»").arg(path)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ChosenDestination> ChooseDestination()
{
    // The order sets precedence: LPDEST before PRINTER, both before the user's file, and that
    // before the system's.
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        if (auto chosen = ChoiceInEnvironment(variable)) {
            return chosen;
        }
    }
    if (auto chosen = ChoiceInFile(UserOptionsFile())) {
        return chosen;
    }
    return ChoiceInFile(SystemOptionsFile());
}

int SavedOptions(const QByteArray& name, const QByteArray& instance, cups_option_t** options)
{
    // The list starts empty and belongs to the caller, who frees it with cupsFreeOptions. When
    // nothing matches, the count is 0 and the list is null.
    int count = 0;
    *options = nullptr;
    // The system file is read before the user's, and every matching line is parsed into the same
    // list. An option given again replaces the earlier value, so the user's settings win.
    for (const QString& path : {SystemOptionsFile(), UserOptionsFile()}) {
        if (path.isEmpty()) {
            continue;
        }
        for (const SavedLine& line : ReadSavedLines(path)) {
            // Printer and instance names are matched without regard to case.
            if (line.name.compare(name, Qt::CaseInsensitive) == 0 &&
                line.instance.compare(instance, Qt::CaseInsensitive) == 0) {
                count = cupsParseOptions(line.options.constData(), count, options);
            }
        }
    }
    return count;
}

}  // namespace zl::printing
