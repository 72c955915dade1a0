/*
 * Builds the diagnostics zip in two stages: what exists is copied into a fresh staging folder,
 * then that folder is packed as one tree. Copying is best effort, while a failure in the folder,
 * the README or the zip ends the export with an error text. Once the staging folder is made,
 * success and failure both end by removing it.
 */
#include "app/crash/DiagnosticsArchive.h"

#include "app/ExceptionRecorder.h"
#include "app/crash/CrashReporter.h"
#include "store/archive/ZipArchiveWriter.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QUuid>

namespace {

struct Source
{
    QString path;
    QString entryName;
};

// Entry names are the names used in the staging folder and need not match those on disk:
// CrashDiagnostics becomes system-diagnostics.
QList<Source> sourcesIn(const QString &state)
{
    return {{ExceptionRecorder::logsFolderIn(state), u"exception-recorder"_qs},
            {state + u"/CrashBreadcrumbs", u"breadcrumbs"_qs},
            {state + u"/CrashDiagnostics", u"system-diagnostics"_qs},
            {state + u'/' + QLatin1StringView(CrashReporter::exceptionLogName),
             u"last-uncaught-exception.txt"_qs}};
}

// Copies a file or a whole folder; a copy that fails is left out.
void copyInto(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    // This test has to come first, because isFile and isDir follow links. A link could otherwise
    // pull in files from elsewhere, or lead back to a parent folder and recurse without end.
    if (info.isSymLink())
        return;
    if (info.isFile()) {
        QFile::copy(source, target);
        return;
    }
    if (!info.isDir() || !QDir().mkpath(target))
        return;
    const QDir folder(source);
    // NoDotAndDotDot keeps the recursion from entering the same folder again or climbing to its
    // parent.
    for (const QString &name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        copyInto(folder.filePath(name), target + u'/' + name);
}

} // namespace

QString DiagnosticsArchive::suggestedFileName(const QDateTime &now)
{
    return u"Mirvo Diagnostics "_qs + QLocale::c().toString(now.toLocalTime(), u"yyyy-MM-dd HH.mm") +
           u".zip";
}

std::expected<void, QString> DiagnosticsArchive::write(const QString &stateFolder,
                                                       const QString &stagingRoot,
                                                       const QString &destination,
                                                       const QDateTime &now)
{
    // The random part gives each export a staging folder of its own, so files left from another
    // run cannot mix in. The same name is passed to addTree.
    const QString name =
        u"Mirvo Diagnostics "_qs + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString staging = stagingRoot + u'/' + name;
    if (!QDir().mkpath(staging))
        return std::unexpected(QObject::tr("The folder %1 could not be created.").arg(staging));
    // Access is narrowed to the owner before the first file is copied in.
    QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    const auto fail = [&](const QString &error) -> std::expected<void, QString> {
        QDir(staging).removeRecursively();
        return std::unexpected(error);
    };
    // With an empty state folder the paths would begin at the file system root, as in
    // /CrashBreadcrumbs, so copying is skipped and the zip holds the README alone.
    if (!stateFolder.isEmpty())
        for (const Source &source : sourcesIn(stateFolder))
            if (QFileInfo::exists(source.path))
                copyInto(source.path, staging + u'/' + source.entryName);

    QSaveFile readme(staging + u"/README.txt");
    const QByteArray text = "Saved " +
                            QLocale::c().toString(now.toUTC(), u"yyyy-MM-dd HH:mm:ss").toUtf8() +
                            " +0000\n";
    // A short write counts as a failure too. The file appears under its final name only on commit,
    // so this must happen before the tree is packed.
    if (!readme.open(QIODevice::WriteOnly) || readme.write(text) != text.size() || !readme.commit())
        return fail(readme.errorString());

    std::expected<ZipArchiveWriter, QString> zip = ZipArchiveWriter::open(destination);
    if (!zip)
        return fail(zip.error());
    if (const auto added = zip->addTree(staging, name); !added)
        return fail(added.error());
    if (const auto committed = zip->commit(); !committed)
        return fail(committed.error());
    // It holds what the user did and the crash records: theirs alone, wherever they put it.
    QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir(staging).removeRecursively();
    return {};
}
