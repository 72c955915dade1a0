#pragma once

#include <QtCore/QtGlobal>
#include <optional>

class QString;

// Decides whether a folder the user picked is a data folder the import can load, and why not.
// Only reads the file system; safe on any thread.
namespace BackupImport {

struct Limits
{
    qint64 maxNotesFileBytes = 268'435'456;      // 256 MiB
    qint64 maxPreferencesFileBytes = 67'108'864; // 64 MiB
    qint64 maxFileBytes = 2'147'483'648;         // 2 GiB, any single file
    qint64 maxTotalBytes = 107'374'182'400;      // 100 GiB, all files together
    qint64 maxFileCount = 100'000;               // regular files; folders are not counted
    qint64 maxDepth = 24;                        // direct children are level 1
};

enum class TreeCheck {
    Within,
    TooLarge,   // a limit is passed
    Unsafe,     // a symbolic link or a special file (socket, device, pipe)
    Unreadable, // an entry or a folder listing could not be read
};

enum class Verdict { notADataFolder = 0, newerVersion = 1, tooLarge = 2, damaged = 3 };

// Stops at the first offending entry; every limit is inclusive.
TreeCheck checkTree(const QString &folder, const Limits &limits);
bool isWithinLimits(const QString &folder, const Limits &limits);

bool isValidDataFolder(const QString &folder, const Limits &limits);
// The picked folder itself, its "Mirvo" sub-folder, or its only valid child.
std::optional<QString> resolveDataFolder(const QString &picked, const Limits &limits);
// The reason shown when resolveDataFolder found nothing.
Verdict diagnose(const QString &picked, const Limits &limits);
QString verdictText(Verdict verdict);

} // namespace BackupImport
