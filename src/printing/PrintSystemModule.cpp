#include "PrintSystemModule.h"

#include "PrintSystem.h"
#include "PrintError.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>

namespace zl::printing {

namespace {

// Where the module is looked for: next to the program as installed, else, for
// a program that runs from the build tree, where the build put it.
QString ModulePath()
{
    // From the process's own link rather than QCoreApplication, whose paths
    // are not for the job's thread.
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    QString installed =
        QDir::cleanPath(program.path() + QStringLiteral("/" ZL_PRINT_MODULE_DIR_FROM_PROGRAM "/") +
                        QLatin1String(kPrintSystemModuleFileName));
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    const QString buildTree = QFileInfo(QStringLiteral(ZL_BUILD_TREE)).canonicalFilePath();
    if (!buildTree.isEmpty() && program.filePath().startsWith(buildTree + QLatin1Char('/'))) {
        return QStringLiteral(ZL_PRINT_MODULE_IN_BUILD_TREE);
    }
    return installed;
}

}  // namespace

PrintSystem& LoadPrintSystem()
{
    static std::mutex mutex;
    // Kept to the end, as its module is: never unloaded.
    static PrintSystem* loaded = nullptr;

    const std::lock_guard lock(mutex);
    if (loaded != nullptr) {
        return *loaded;
    }
    const QString path = ModulePath();
    if (!QFileInfo::exists(path)) {
        throw PrintError(
            QStringLiteral("Il modulo di stampa %1 non è stato trovato: la busta non è stata "
                           "stampata. Reinstallare il programma e riprovare.")
                .arg(QDir::toNativeSeparators(path)));
    }
    // Every symbol bound at once: a module that does not fit fails here, not
    // halfway through a job.
    QLibrary module(path);
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        throw PrintError(QStringLiteral("Impossibile caricare il modulo di stampa: %1")
                             .arg(module.errorString()));
    }
    const auto create =
        reinterpret_cast<PrintSystemFactory>(module.resolve(kPrintSystemFactoryName));
    if (create == nullptr) {
        throw PrintError(QStringLiteral("Il modulo di stampa %1 non è utilizzabile: %2")
                             .arg(QDir::toNativeSeparators(path), module.errorString()));
    }
    loaded = create();
    if (loaded == nullptr) {
        throw PrintError(QStringLiteral("Memoria insufficiente per avviare il modulo di stampa."));
    }
    return *loaded;
}

}  // namespace zl::printing
