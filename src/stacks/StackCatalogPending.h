/*
 * Keeps the saved stacks as one in-memory list of entries and tells listeners when it changes.
 * Each mutator builds a changed copy and hands it to setEntries, which compares it with the
 * current list and emits entriesChanged only on a real difference. That comparison rests on the
 * defaulted equality of Entry and MemberEditSize. A free function picks the name a stack is shown
 * under.
 */
#pragma once

// Stand-in for the saved-stack catalogue, which is built alongside and replaces this header.

#include "model/values/Date.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <algorithm>
#include <optional>

struct StackPersistenceFile
{
    struct Entry
    {
        struct MemberEditSize
        {
            QUuid noteID;
            double width = 0;
            double height = 0;
            bool operator==(const MemberEditSize &) const = default;
        };

        QUuid id;
        std::optional<QUuid> bookmarkSourceID;
        QList<QUuid> orderedNoteIDs;
        std::optional<QString> name;
        std::optional<QUuid> folderID;
        std::optional<bool> membersFloatOnTop;
        std::optional<bool> membersGluedToDesktop;
        std::optional<bool> membersShowOnAllSpaces;
        std::optional<bool> isCollapsed;
        std::optional<double> bubbleX;
        std::optional<double> bubbleY;
        std::optional<bool> bubbleFloats;
        std::optional<bool> bubbleAllSpaces;
        std::optional<qint64> ordinal;
        std::optional<QList<MemberEditSize>> memberEditSizes;
        std::optional<Date> createdAt;
        std::optional<Date> lastUsedAt;
        std::optional<QList<QUuid>> closedMemberIDs;

        bool operator==(const Entry &) const = default;
    };
};

class SavedStackLibrary : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The reference is to the live list, so a caller that edits entries while looping must take a
    // copy first; QList shares its data, which makes that cheap.
    const QList<StackPersistenceFile::Entry> &entries() const { return m_entries; }
    void setEntries(const QList<StackPersistenceFile::Entry> &entries)
    {
        if (entries == m_entries)
            return;
        m_entries = entries;
        Q_EMIT entriesChanged();
    }

    // An entry with a known id is replaced where it stands, so the order of the list holds; an
    // unknown id goes to the end.
    void upsert(const StackPersistenceFile::Entry &entry)
    {
        QList<StackPersistenceFile::Entry> next = m_entries;
        const auto same = std::find_if(next.begin(), next.end(),
                                       [&](const auto &e) { return e.id == entry.id; });
        if (same != next.end())
            *same = entry;
        else
            next.append(entry);
        setEntries(next);
    }
    void removeEntry(const QUuid &stackID)
    {
        QList<StackPersistenceFile::Entry> next = m_entries;
        next.removeIf([&](const auto &e) { return e.id == stackID; });
        setEntries(next);
    }
    // Takes the notes out of both note lists of the entries other than `keepID`. An entry left
    // without ordered notes is dropped, even if it still lists closed members. With A = {1, 2} and
    // B = {3}, removing {2, 3} leaves A = {1} and no B. A `keepID` that matches no entry spares
    // none.
    void removeNotesFromOtherEntries(const QList<QUuid> &noteIDs, const QUuid &keepID)
    {
        const QSet<QUuid> removed(noteIDs.cbegin(), noteIDs.cend());
        QList<StackPersistenceFile::Entry> next;
        for (StackPersistenceFile::Entry entry : m_entries) {
            if (entry.id != keepID) {
                entry.orderedNoteIDs.removeIf([&](const QUuid &id) { return removed.contains(id); });
                if (entry.closedMemberIDs)
                    entry.closedMemberIDs->removeIf(
                        [&](const QUuid &id) { return removed.contains(id); });
                if (entry.orderedNoteIDs.isEmpty())
                    continue;
            }
            next.append(entry);
        }
        setEntries(next);
    }

Q_SIGNALS:
    void entriesChanged();

private:
    QList<StackPersistenceFile::Entry> m_entries;
};

// An empty name counts as no name, while a folder name is taken as it is. With neither, a missing
// ordinal gives the number 1.
inline QString savedStackDisplayName(const std::optional<QString> &name,
                                     const std::optional<QString> &folderName,
                                     std::optional<qint64> ordinal)
{
    if (name && !name->isEmpty())
        return *name;
    if (folderName)
        return *folderName;
    return QCoreApplication::translate("Stacks", "Stack %1").arg(ordinal.value_or(1));
}
