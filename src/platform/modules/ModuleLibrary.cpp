/*
 * Lists the places a module may lie in, then tries them in that order until one loads and has the
 * symbol. A copy beside the program therefore wins over an installed one.
 */
#include "platform/modules/ModuleLibrary.h"

#include "model/values/Logging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibrary>

namespace ModuleLibrary {

QStringList candidates(QLatin1StringView fileName)
{
    const QDir binary(QCoreApplication::applicationDirPath());
    return {binary.filePath(fileName),
            QDir::cleanPath(binary.filePath(QStringLiteral(MIRVO_MODULE_DIR_FROM_BINARY)) + u'/' +
                            fileName),
            QDir(QStringLiteral(MIRVO_MODULE_DIR)).filePath(fileName), QString(fileName)};
}

QFunctionPointer resolve(const QStringList &candidates, const char *symbol)
{
    for (const QString &candidate : candidates) {
        // Destroying a QLibrary does not unload its file, so the entry point stays valid after the
        // loop.
        QLibrary module(candidate);
        if (const QFunctionPointer entry = module.resolve(symbol))
            return entry;
    }
    qCWarning(lcLifecycle) << "no module with" << symbol << "in" << candidates;
    return nullptr;
}

} // namespace ModuleLibrary
