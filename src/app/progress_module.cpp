#include "progress_module.h"

#include "progress/progress_makers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <stdexcept>

namespace {

const ProgressWindowMakers* linkedMakers = nullptr;

const ProgressWindowMakers& loadedMakers()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString path = folder + QStringLiteral("/" KVQ_PROGRESS_MODULE);
    if (!QFileInfo::exists(path))
        path = folder + QStringLiteral("/../" KVQ_MODULE_DIR "/" KVQ_PROGRESS_MODULE);
    // Loaded for good: its windows live as long as the program.
    static QLibrary module;
    module.setFileName(path);
    // Every symbol is resolved now, so that a module that does not fit the program is refused
    // here, with an error, rather than at the call that needs it.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Entry = const ProgressWindowMakers* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve("kvq_progress_windows"));
    if (!entry)
        throw std::runtime_error(
            QStringLiteral("Could not load the progress windows: %1").arg(module.errorString())
                .toStdString());
    return *entry();
}

}  // namespace

void ProgressModule::useLinked(const ProgressWindowMakers& makers) { linkedMakers = &makers; }

const ProgressWindowMakers& ProgressModule::makers()
{
    if (linkedMakers)
        return *linkedMakers;
    static const ProgressWindowMakers& loaded = loadedMakers();  // tried again after a failure
    return loaded;
}
