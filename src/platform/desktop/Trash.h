#pragma once

#include <QtCore/QString>
#include <expected>

// The user's Trash, where removed user files go so they can be taken back until it is
// emptied. An interface: tests use a fake and never touch the real Trash.
class Trash
{
public:
    virtual ~Trash() = default;
    // Moves the file or folder at `path` into the Trash; the error is the system's text.
    virtual std::expected<void, QString> moveToTrash(const QString &path) = 0;

    // The desktop's Trash (freedesktop).
    static Trash &system();
};
