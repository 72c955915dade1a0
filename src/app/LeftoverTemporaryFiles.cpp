#include "app/LeftoverTemporaryFiles.h"

#include "model/values/Identifier.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <array>
#include <sys/stat.h>
#include <unistd.h>

namespace LeftoverTemporaryFiles {

namespace {

bool isMediaLeftover(const QString &name)
{
    static constexpr std::array prefixes{u"mirvo-shrink-",         u"mirvo-promised-drop-",
                                         u"mirvo-folder-archive-", u"mirvo-pdf-src-",
                                         u"mirvo-image-zip-",      u"mirvo-export-clone-",
                                         u"mirvo-image-preview"};
    if (std::ranges::any_of(
            prefixes, [&](const char16_t *prefix) { return name.startsWith(QStringView(prefix)); }))
        return true;
    // "Image-ID.zip", matched by hand: a pattern would bring in the expression engine at every
    // launch.
    const QStringView archive(name);
    return archive.startsWith(u"Image-") && archive.endsWith(u".zip") &&
           Identifier::parse(archive.sliced(6).chopped(4)).has_value();
}

// Only what this user made goes: the entry itself, not what a link names, is looked at.
bool isOwnEntry(const QFileInfo &item)
{
    struct stat status;
    return ::lstat(QFile::encodeName(item.filePath()).constData(), &status) == 0 &&
           status.st_uid == ::geteuid();
}

// A folder's change time moves when an entry is added to it, so a folder this run wrote into
// counts as this run's.
bool madeBefore(const QFileInfo &item, FileChangeTime::Stamp launchedAt)
{
    const std::optional<FileChangeTime::Stamp> changed = FileChangeTime::of(item.filePath());
    return changed && *changed < launchedAt;
}

bool removeItem(const QFileInfo &item)
{
    if (item.isDir() && !item.isSymLink())
        return QDir(item.filePath()).removeRecursively();
    return QFile::remove(item.filePath());
}

template<typename Matches>
int sweep(const QString &folder, FileChangeTime::Stamp launchedAt, Matches matches)
{
    int removed = 0;
    const QFileInfoList items = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &item : items) {
        if (matches(item) && isOwnEntry(item) && madeBefore(item, launchedAt) && removeItem(item))
            ++removed;
    }
    return removed;
}

} // namespace

int sweepMedia(const QString &folder, FileChangeTime::Stamp launchedAt)
{
    return sweep(folder, launchedAt, [](const QFileInfo &item) { return isMediaLeftover(item.fileName()); });
}

int sweepVoiceRecordings(const QString &folder, FileChangeTime::Stamp launchedAt)
{
    return sweep(folder, launchedAt, [](const QFileInfo &item) {
        return item.isFile() && !item.isSymLink() && item.fileName().startsWith(u"mirvo-voice-");
    });
}

} // namespace LeftoverTemporaryFiles
