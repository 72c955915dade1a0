#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// The catalogue of every stack the program knows, live or closed, one entry per stack id, in
// catalogue order (new entries go to the end). Live stacks are folded in each time the stacks
// file is written, so between writes a live stack's entry may lag behind it. Also holds the
// saved copies of stacks, the last stack-data failure and the entry the library window is to
// reveal. `entriesChanged` fires only when something the library shows changed.
class SavedStackLibrary : public QObject
{
    Q_OBJECT

public:
    using Entry = StackPersistenceFile::Entry;

    explicit SavedStackLibrary(QObject *parent = nullptr);

    const QList<Entry> &entries() const { return m_entries; }
    std::optional<Entry> entryWithID(const QUuid &stackID) const;
    std::optional<Entry> entryContainingNote(const QUuid &noteID) const;

    // Stores the list; announces it only when a shown field of some entry changed (or the
    // count did), so moving a bubble or resizing a member does not redraw the library.
    void setEntries(const QList<Entry> &entries);
    // Replaces the entry with the same id in place, else appends it.
    void upsert(const Entry &entry);
    void removeEntry(const QUuid &stackID);
    // Takes the notes out of every entry but the one kept (a fresh id keeps none); an entry
    // left without notes goes.
    void removeNotesFromOtherEntries(const QList<QUuid> &noteIDs, const QUuid &keptStackID);
    // Keeps the note listed in its entry while its stack does not show it.
    void markMemberClosed(const QUuid &noteID);
    // Folds the entries built from the live stacks into the catalogue: each live stack's notes
    // leave every other entry, its closed members return at their former places, and its dates
    // come from the catalogue (or `now` for a stack new to it).
    void mergeLiveEntries(const QList<Entry> &liveEntries, const QDateTime &now);

    // Entries as read from a file: repeated or already taken ids go, members lose repeats and
    // only usable sizes of members stay.
    static QList<Entry> sanitizeEntries(const QList<Entry> &entries, QSet<QUuid> takenIDs);
    // The saved stacks read from a file, fit to publish: one repeated whole goes; one whose id
    // an earlier saved stack or a stack record of the file already holds gets a fresh id, so
    // that no saved stack is lost and no id means two; members lose repeats and only usable
    // sizes of members stay.
    static QList<Entry> repairBookmarks(const QList<Entry> &bookmarks, const QSet<QUuid> &stackIDs);
    // Whether the two entries differ in what the library shows of them.
    static bool entryDisplayDiffers(const Entry &a, const Entry &b);

    const QList<Entry> &bookmarks() const { return m_bookmarks; }
    void setBookmarks(const QList<Entry> &bookmarks);
    const std::optional<QString> &saveError() const { return m_saveError; }
    void setSaveError(const std::optional<QString> &error);
    const std::optional<QUuid> &focusRequest() const { return m_focusRequest; }
    void setFocusRequest(const std::optional<QUuid> &stackID);
    // Asks the library window to show the entry; nothing for an id no entry has.
    void revealInLibrary(const QUuid &stackID);

Q_SIGNALS:
    void entriesChanged();
    void bookmarksChanged();
    void saveErrorChanged();
    void focusRequestChanged();
    // The library window should open; it then reads `focusRequest`.
    void libraryOpenRequested();

private:
    QList<Entry> m_entries;
    QList<Entry> m_bookmarks;
    std::optional<QString> m_saveError;
    std::optional<QUuid> m_focusRequest;
};
