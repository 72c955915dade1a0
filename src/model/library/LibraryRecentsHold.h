#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

struct NoteRecord;

// Keeps the Recently Edited list steady while the user works in the library window: notes
// already listed keep their places and only newcomers go in front. Released when the library
// window deactivates or closes (the library shell calls release()), when a listing happens
// while it is not the active window, or when another section is listed. Main thread only.
class LibraryRecentsHold
{
public:
    // Answers whether the application's active window is the library window.
    using LibraryIsActive = std::function<bool()>;

    explicit LibraryRecentsHold(LibraryIsActive libraryIsActive);

    // The process's hold; its probe is set once by the application shell (until then the
    // library counts as inactive and nothing is held).
    static LibraryRecentsHold &shared();
    void setLibraryIsActive(LibraryIsActive libraryIsActive);

    // `notes` newest edit first; gives the notes to list, which can exceed `limit` while held.
    QList<NoteRecord> apply(const QList<NoteRecord> &notes, qsizetype limit);
    void release();

    const std::optional<QList<QUuid>> &frozenIDs() const { return m_frozenIDs; }

private:
    LibraryIsActive m_libraryIsActive;
    std::optional<QList<QUuid>> m_frozenIDs;
};
