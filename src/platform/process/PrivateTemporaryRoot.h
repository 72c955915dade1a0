#pragma once

#include <QtCore/QString>
#include <expected>
#include <memory>

class QFile;

// Why a private temporary folder or file could not be made.
struct TemporaryFilesError
{
    enum class Kind {
        // The folder is a symlink, not a folder, someone else's, or open to others.
        NotPrivate,
        // Something already stands where a new file was to be made.
        AlreadyExists,
        // The system refused; `systemError` holds errno.
        SystemError,
    };
    Kind kind = Kind::SystemError;
    int systemError = 0;

    QString describe() const;
};

// The one folder that holds every temporary folder and file of the program (clipboard
// staging, promised drops, archives): $XDG_RUNTIME_DIR/Mirvo, else the cache folder's Mirvo.
// It is made 0700 and used only while it is a real folder of this user, closed to others.
class PrivateTemporaryRoot
{
public:
    explicit PrivateTemporaryRoot(QString path);
    // Small transient files: "$XDG_RUNTIME_DIR/Mirvo", a tmpfs.
    static PrivateTemporaryRoot forCurrentUser();
    // Large or long-lived temporaries: "$XDG_CACHE_HOME/Mirvo/tmp", on disk.
    static PrivateTemporaryRoot forLargeFiles();

    const QString &path() const { return m_path; }

    // Makes the folder when missing and checks it.
    std::expected<void, TemporaryFilesError> ensure() const;
    // A new, uniquely named folder (0700) inside the root: "<prefix>-XXXXXX".
    std::expected<QString, TemporaryFilesError> createFolder(const QString &prefix) const;
    // Whether the canonical form of `path` (which must exist) lies inside the root.
    bool contains(const QString &path) const;

    // Makes a new file 0600 and opens it for writing (and reading, with `readWrite`); fails
    // when anything, a symlink included, already stands at `path`. The file is open on its
    // descriptor, so it has no name: QFile::fileName() is empty and remove() does nothing; a
    // caller removes it by `path`.
    enum class FileAccess { write, readWrite };
    static std::expected<std::unique_ptr<QFile>, TemporaryFilesError>
    createExclusiveFile(const QString &path, FileAccess access = FileAccess::write);
    // Whether the canonical form of `path` lies strictly inside the canonical form of `root`;
    // false when either does not exist. Symlinks and ".." cannot lead out.
    static bool isInside(const QString &path, const QString &root);

private:
    QString m_path;
};
