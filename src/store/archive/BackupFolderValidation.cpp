/*
 * Checks a picked folder before an import uses it, and finds the reason when it is refused.
 * resolveDataFolder tries its candidates through isValidDataFolder, which walks the tree against
 * the limits first and decodes notes.json and preferences.json afterwards. diagnose is the second
 * step, for when nothing was resolved: it takes one candidate that has a notes.json and retraces
 * the checks to name a cause, which verdictText puts into words. No state is kept between calls.
 */
#include "store/archive/BackupFolderValidation.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Json.h"
#include "store/files/NotesFile.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>

namespace BackupImport {

namespace {

constexpr auto dataFolderName = "Mirvo";
constexpr auto notesFileName = "notes.json";
constexpr auto preferencesFileName = "preferences.json";

// System brings in broken links and special files, which checkFolder must see in order to refuse
// them; Hidden brings in dot files, which count towards the limits.
QFileInfoList childrenOf(const QString &folder)
{
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// exists() follows a link and is false when the target is gone. Counting such a link as present
// makes a broken preferences.json fail the check instead of passing as a missing file.
bool existsOrDangles(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

// A regular file, not a link, of at most maxBytes; its bytes.
std::optional<QByteArray> readBoundedFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() < 0 || info.size() > maxBytes)
        return std::nullopt;
    auto bytes = StoreFiles::readFile(path);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

// Two shapes pass: an object with formatVersion and notes, or a bare list of notes. In an object
// the version must lie between 1 and the current one, so 0 is refused even when its notes decode.
bool notesDecode(const QByteArray &bytes)
{
    const JsonResult<QJsonValue> document = parseJsonDocument(bytes);
    if (!document)
        return false;
    if (document->isObject()) {
        const JsonObjectReader envelope(document->toObject());
        const JsonResult<int> version = envelope.required<int>("formatVersion");
        if (version && envelope.required<QList<NoteRecord>>("notes"))
            return *version >= 1 && *version <= NotesFile::currentFormatVersion;
    }
    return Json<QList<NoteRecord>>::read(*document).has_value();
}

bool preferencesAcceptable(const QString &folder, const Limits &limits)
{
    const QString path = QDir(folder).filePath(QLatin1String(preferencesFileName));
    if (!existsOrDangles(QFileInfo(path)))
        return true;
    const auto bytes = readBoundedFile(path, limits.maxPreferencesFileBytes);
    if (!bytes)
        return false;
    const JsonResult<QJsonValue> document = parseJsonDocument(*bytes);
    return document && document->isObject();
}

// fileCount and totalBytes are shared by the whole recursion, so these two limits cover the tree
// and not each folder by itself.
TreeCheck checkFolder(const QString &folder, int depth, const Limits &limits, qint64 &fileCount,
                      qint64 &totalBytes)
{
    QDir dir(folder);
    if (!dir.isReadable())
        return TreeCheck::Unreadable;
    for (const QFileInfo &entry : childrenOf(folder)) {
        if (entry.isSymLink())
            return TreeCheck::Unsafe;
        if (!entry.isDir() && !entry.isFile())
            return TreeCheck::Unsafe;
        // The test is made on an entry, not on its folder: with a maxDepth of 24 an empty folder
        // at level 24 passes, while a file inside it, at level 25, does not. It also bounds the
        // recursion.
        if (depth > limits.maxDepth)
            return TreeCheck::TooLarge;
        if (entry.isDir()) {
            if (const TreeCheck inner =
                    checkFolder(entry.filePath(), depth + 1, limits, fileCount, totalBytes);
                inner != TreeCheck::Within)
                return inner;
            continue;
        }
        const qint64 size = entry.size();
        if (++fileCount > limits.maxFileCount || size < 0 || size > limits.maxFileBytes)
            return TreeCheck::TooLarge;
        // Subtracting from the limit avoids a sum that could overflow. With a limit of 100 and 70
        // counted so far, a file of 30 passes because 70 > 70 is false, and one of 31 fails
        // because 70 > 69.
        if (totalBytes > limits.maxTotalBytes - size)
            return TreeCheck::TooLarge;
        totalBytes += size;
    }
    return TreeCheck::Within;
}

} // namespace

TreeCheck checkTree(const QString &folder, const Limits &limits)
{
    qint64 fileCount = 0;
    qint64 totalBytes = 0;
    return checkFolder(folder, 1, limits, fileCount, totalBytes);
}

bool isWithinLimits(const QString &folder, const Limits &limits)
{
    return checkTree(folder, limits) == TreeCheck::Within;
}

bool isValidDataFolder(const QString &folder, const Limits &limits)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || !isWithinLimits(folder, limits))
        return false;
    const auto notes = readBoundedFile(QDir(folder).filePath(QLatin1String(notesFileName)),
                                       limits.maxNotesFileBytes);
    return notes && notesDecode(*notes) && preferencesAcceptable(folder, limits);
}

std::optional<QString> resolveDataFolder(const QString &picked, const Limits &limits)
{
    if (isValidDataFolder(picked, limits))
        return picked;
    const QString named = QDir(picked).filePath(QLatin1String(dataFolderName));
    if (isValidDataFolder(named, limits))
        return named;
    std::optional<QString> found;
    for (const QFileInfo &child : childrenOf(picked)) {
        if (!isValidDataFolder(child.filePath(), limits))
            continue;
        if (found)
            return std::nullopt; // more than one: the user has to say which
        found = child.filePath();
    }
    return found;
}

// Meant to follow a failed resolveDataFolder: there is no verdict for a valid folder, so one given
// here would come out as damaged.
Verdict diagnose(const QString &picked, const Limits &limits)
{
    QStringList candidates{picked, QDir(picked).filePath(QLatin1String(dataFolderName))};
    for (const QFileInfo &child : childrenOf(picked))
        candidates.append(child.filePath());
    // The first match wins, in the order picked folder, its Mirvo sub-folder, then the children by
    // name. A broken link called notes.json counts as a match and goes on to the tree check.
    const auto withNotes = std::ranges::find_if(candidates, [](const QString &candidate) {
        return existsOrDangles(QFileInfo(QDir(candidate).filePath(QLatin1String(notesFileName))));
    });
    if (withNotes == candidates.end())
        return Verdict::notADataFolder;

    const QString notesPath = QDir(*withNotes).filePath(QLatin1String(notesFileName));
    // checkTree applies the general limit for a single file, so with the defaults a notes.json of
    // 300 MiB would pass it (2 GiB) although notes may take 256 MiB. Testing here also keeps such
    // a file from being read into memory below.
    if (QFileInfo(notesPath).size() > limits.maxNotesFileBytes)
        return Verdict::tooLarge;
    switch (checkTree(*withNotes, limits)) {
    case TreeCheck::Within:
        break;
    case TreeCheck::Unsafe:
        // A link could point anywhere and a special file is not data: the backup is not sound.
        return Verdict::damaged;
    case TreeCheck::TooLarge:
    case TreeCheck::Unreadable:
        return Verdict::tooLarge;
    }
    const auto bytes = StoreFiles::readFile(notesPath);
    if (!bytes)
        return Verdict::damaged;
    const JsonResult<QJsonValue> document = parseJsonDocument(*bytes);
    if (!document || !document->isObject())
        return Verdict::damaged;
    const JsonResult<int> version =
        JsonObjectReader(document->toObject()).required<int>("formatVersion");
    // A version above the current one explains the failure. A missing, too low or supported one
    // leaves some other defect, such as notes or preferences that do not decode.
    return version && *version > NotesFile::currentFormatVersion ? Verdict::newerVersion
                                                                 : Verdict::damaged;
}

QString verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::notADataFolder:
        return QCoreApplication::translate(
            "BackupImport",
            "That folder doesn't contain Mirvo data (no notes.json was found). If you selected a "
            ".zip, unzip it first and choose the \u201CMirvo\u201D folder inside.");
    case Verdict::newerVersion:
        return QCoreApplication::translate("BackupImport",
                                           "That backup was made by a newer version of Mirvo. "
                                           "Update Mirvo, then try importing it again.");
    case Verdict::tooLarge:
        return QCoreApplication::translate("BackupImport",
                                           "That backup is too large for Mirvo to import safely.");
    case Verdict::damaged:
        break;
    }
    return QCoreApplication::translate("BackupImport",
                                       "That backup looks damaged or incomplete \u2014 its "
                                       "notes.json couldn't be read. Try a different backup.");
}

} // namespace BackupImport
