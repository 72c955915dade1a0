/*
 * Checks which attachment IDs are collected from notes, for syncing one note and for the sweep
 * over many. The notes are built with bare IDs and no files on disk, since only the records are
 * read. Both uses take in the lists of locked attachments, but the sweep counts them only for a
 * note that is locked, while sync always does. The sweep also draws on preferences and recent
 * deletions, and a separate question tells whether the references can be known in full.
 */
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "store/attachments/NoteAttachments.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// Sets the ID and leaves the rest at its defaults, which is enough because the checks here compare
// nothing else.
template<class T> T withID(const QUuid &id)
{
    T item;
    item.id = id;
    return item;
}

// Overwrites ids with four new ones, in the order file, floating file, floating image, floating
// video. The tests rely on these positions: ids[2] is the image.
NoteRecord noteWithEveryKindOfFile(QList<QUuid> &ids)
{
    NoteRecord note;
    note.id = Identifier::make();
    ids = {Identifier::make(), Identifier::make(), Identifier::make(), Identifier::make()};
    note.fileAttachments = {withID<FileAttachment>(ids[0])};
    note.floatingFileAttachments = {withID<FloatingFileAttachment>(ids[1])};
    note.floatingImages = {withID<FloatingImage>(ids[2])};
    note.floatingVideos = {withID<FloatingVideo>(ids[3])};
    return note;
}

TEST(NoteAttachments, FilesOfANoteInOrderAndTheSetsUsedForSync)
{
    QList<QUuid> ids;
    NoteRecord note = noteWithEveryKindOfFile(ids);
    // Each locked list gets an ID of its own, so leaving out either list would show in the result.
    const QUuid lockedListed = Identifier::make();
    const QUuid lockedReferenced = Identifier::make();
    note.lockedAttachmentSidecarIDs = QList<QUuid>{lockedListed};
    note.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{lockedReferenced, "png"}};

    // Compared as a list, so the order counts here; the results below are sets.
    EXPECT_EQ(NoteAttachments::fileIDs(note), ids);
    EXPECT_EQ(NoteAttachments::floatingIDs(note), (QSet<QUuid>{ids[1], ids[2], ids[3]}));
    // The locked lists count for sync whatever the lock state.
    EXPECT_EQ(NoteAttachments::idsOfNote(note),
              (QSet<QUuid>{ids[0], ids[1], ids[2], ids[3], lockedListed, lockedReferenced}));

    NoteRecord edited = note;
    edited.floatingImages.clear();
    const QUuid added = Identifier::make();
    edited.fileAttachments.append(withID<FileAttachment>(added));
    // The older record comes first. Swapping the two would report the new file as removed and the
    // image as added; IDs found in both records appear in neither set.
    const auto changes = NoteAttachments::changes(note, edited);
    EXPECT_EQ(changes.added, QSet<QUuid>{added});
    EXPECT_EQ(changes.removed, QSet<QUuid>{ids[2]});
}

TEST(NoteAttachments, ReferencedFilesForTheSweep)
{
    QList<QUuid> ids;
    const NoteRecord plain = noteWithEveryKindOfFile(ids);

    NoteRecord sealed;
    sealed.id = Identifier::make();
    sealed.isLocked = true;
    sealed.encryptedPayload = QByteArray("sealed");
    const QUuid sealedFile = Identifier::make();
    const QUuid sealedReference = Identifier::make();
    sealed.lockedAttachmentSidecarIDs = QList<QUuid>{sealedFile};
    sealed.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{sealedReference, "jpg"}};

    NoteRecord unlockedLeftover;
    unlockedLeftover.id = Identifier::make();
    const QUuid leftover = Identifier::make();
    // This note has a locked list but is not locked, so its ID must not keep a file alive.
    unlockedLeftover.lockedAttachmentSidecarIDs = QList<QUuid>{leftover};

    AppPreferences preferences;
    const QUuid defaultImage = Identifier::make();
    const QUuid defaultFile = Identifier::make();
    // Preferences hold their defaults in two shapes, a list of objects and arrays under a key, and
    // the IDs of both have to be found.
    preferences.defaultFloatingImages = {QJsonObject{{"id", Identifier::text(defaultImage)}}};
    preferences.defaultFloatingObjects.insert(
        "fileAttachments", QJsonArray{QJsonObject{{"id", Identifier::text(defaultFile)}}});
    const QUuid recentlyDeleted = Identifier::make();

    const QSet<QUuid> referenced = NoteAttachments::referencedIDs({plain, sealed, unlockedLeftover},
                                                                  preferences, {recentlyDeleted});
    EXPECT_EQ(referenced, (QSet<QUuid>{ids[0], ids[1], ids[2], ids[3], sealedFile, sealedReference,
                                       defaultImage, defaultFile, recentlyDeleted}));
    EXPECT_FALSE(referenced.contains(leftover));

    // A locked note can be accounted for as long as its list of IDs is there.
    EXPECT_FALSE(NoteAttachments::referencesAreOpaque({plain, sealed}, false));
    // The flag alone is enough, even when the note itself is readable.
    EXPECT_TRUE(NoteAttachments::referencesAreOpaque({plain}, true));
    NoteRecord sealedBeforeLists = sealed;
    // Without the ID list the sealed note's files can't be known in full, although its list of
    // references is still set.
    sealedBeforeLists.lockedAttachmentSidecarIDs.reset();
    EXPECT_TRUE(NoteAttachments::referencesAreOpaque({plain, sealedBeforeLists}, false));
}

} // namespace
