/*
 * Stands in for a real importer: importBundle() ignores the path and always fails with a
 * translated sentence.
 */
#include "app/SharedNoteBundleImporter.h"

#include <QtCore/QCoreApplication>

std::expected<SharedNoteBundleImporter::Imported, QString>
UnavailableSharedNoteBundleImporter::importBundle(const QString &path)
{
    Q_UNUSED(path)
    return std::unexpected(QCoreApplication::translate(
        "SharedNoteBundleImporter", "This version of Mirvo can’t import shared notes yet."));
}
