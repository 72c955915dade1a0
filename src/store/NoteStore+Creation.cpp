/*
 * Brings new notes into the store, either built from the preferences by createNote or handed over
 * ready-made to insertNote. Both append to a copy of m_notes, publish it through setNotes, set the
 * sync, search and sidecar marks, then schedule a save and a cloud push. createNote adds the
 * default title options, images and objects after publishing, because the image and object helpers
 * find the note by its position in m_notes. The setters at the end store the templates that later
 * new notes copy.
 */
#include "store/NoteStore.h"

#include "model/appearance/StickyColor.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/Identifier.h"
#include "store/NewNoteDefaults.h"
#include "store/NoteRepair.h"
#include "store/StoreLinks.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>

QList<NoteRecord> NoteStore::openNotes() const
{
    QList<NoteRecord> open;
    std::copy_if(m_notes.cbegin(), m_notes.cend(), std::back_inserter(open),
                 [](const NoteRecord &note) { return note.isOpen; });
    return open;
}

QString NoteStore::nextUntitledTitle() const
{
    return NewNoteDefaults::nextUntitledTitle(m_notes);
}

// The flag in the result tells whether the colour was drawn at random; createNote passes it on
// when it asks for the matching appearance.
std::pair<StickyColor, bool> NoteStore::nextDefaultColor()
{
    // A custom default colour switches the random draw off, even when the random preference is
    // set.
    if (!m_preferences.defaultColorRandom || m_preferences.customDefaultColorHex)
        return {m_preferences.defaultColor, false};
    const QList<StickyColor> pool =
        NewNoteDefaults::randomColorPool(m_preferences.randomIncludesThemes);
    QList<StickyColor> candidates = pool;
    // Leaving out the last draw keeps two random notes in a row from sharing a colour. With a pool
    // of A, B and C and A drawn last, the choice is between B and C.
    if (m_lastRandomDefaultColor)
        candidates.removeAll(*m_lastRandomDefaultColor);
    // A pool holding nothing but the last colour would leave no candidates, and bounded needs a
    // range above zero, so the whole pool is used again.
    if (candidates.isEmpty())
        candidates = pool;
    const StickyColor drawn = candidates.at(QRandomGenerator::global()->bounded(candidates.size()));
    m_lastRandomDefaultColor = drawn;
    return {drawn, true};
}

// The returned record is the state before the default images and objects are added. A caller that
// needs those must read the stored note by its identifier.
NoteRecord NoteStore::createNote(const Rect &frame, NewNoteWindow window)
{
    const auto [color, wasRandom] = nextDefaultColor();
    const NewNoteAppearance look = NewNoteDefaults::appearance(color, m_preferences, wasRandom);

    NoteRecord record;
    record.schemaVersion = 1;
    record.id = Identifier::make();
    record.color = color;
    record.opacity = look.opacity;
    record.textOpacity = look.textOpacity;
    record.isTextOpacityLinked = look.isTextOpacityLinked;
    record.fontSize = m_preferences.defaultFontSize;
    record.isOpen = window == NewNoteWindow::opens;
    record.modifiedAt = now();
    record.contentEditedAt = now();
    record.lastViewedAt = now();
    record.frame = frame;
    record.fontStyle = m_preferences.defaultFontStyle;
    record.fontChoice = m_preferences.defaultFontChoice;
    record.customColorHex = m_preferences.customDefaultColorHex;
    // Without a custom default colour the note still remembers the last one used, while
    // customColorHex itself stays empty.
    record.lastCustomColorHex = m_preferences.customDefaultColorHex
                                    ? m_preferences.customDefaultColorHex
                                    : m_preferences.lastCustomDefaultColorHex;
    record.customTextColorHex = look.customTextColorHex;
    if (m_preferences.defaultShowTitle)
        record.title = nextUntitledTitle();

    // In a read-only store the caller still gets a filled-in record, but it is not in m_notes and
    // nothing is marked or saved.
    if (refuseWriteIfReadOnly())
        return record;

    QList<NoteRecord> notes = m_notes;
    notes.append(record);
    setNotes(std::move(notes));
    m_sync.dirtyNoteIDs.insert(record.id);
    m_sync.spotlightDirtyNoteIDs.insert(record.id);
    m_sync.rtfdSidecarDirtyIDs.insert(record.id);
    // An identifier marked for both writing and deleting its sidecar would be contradictory, so
    // the deletion mark goes.
    m_sync.rtfdSidecarDeletedIDs.remove(record.id);
    // These three steps need the note to be published already: the image and object helpers look
    // it up with positionOf and do nothing when it is absent.
    applyDefaultTitleOptions(record.id);
    applyDefaultImages(record.id);
    applyDefaultObjects(record.id);
    scheduleNotesSave();
    updateSuddenTermination();
    requestCloudPushPass();
    return record;
}

void NoteStore::insertNote(NoteRecord record)
{
    if (refuseWriteIfReadOnly())
        return;
    // Records from outside get the repair every loaded record gets.
    record = NoteRepair::repaired(std::move(record));
    const QUuid id = record.id;
    // A scan result cached under this identifier may belong to an earlier note with the same one.
    m_redactionScanCache.remove(id);
    QList<NoteRecord> notes = m_notes;
    notes.append(std::move(record));
    setNotes(std::move(notes));
    m_sync.dirtyNoteIDs.insert(id);
    // The identifier may belong to a note deleted earlier. Its pending deletion must go, or the
    // inserted note would be marked for upload and for deletion at once.
    QSet<QUuid> deletedNotes = m_sync.deletedNoteIDs;
    deletedNotes.remove(id);
    setDeletedNoteIDs(std::move(deletedNotes));
    // Reads the note back from the store, so the attachments registered are those of the record as
    // it was stored.
    if (const std::optional<NoteRecord> stored = noteByID(id))
        registerAttachmentsOfNote(*stored);
    m_sync.spotlightDirtyNoteIDs.insert(id);
    m_sync.rtfdSidecarDirtyIDs.insert(id);
    m_sync.rtfdSidecarDeletedIDs.remove(id);
    scheduleNotesSave();
    updateSuddenTermination();
    requestCloudPushPass();
}

// Keeps the two attachment sets apart: identifiers the note uses join the pending uploads and
// leave the pending deletions. If A was marked deleted and the note uses A and B, both end up
// dirty and A is no longer deleted.
void NoteStore::registerAttachmentsOfNote(const NoteRecord &record)
{
    const QSet<QUuid> ids = attachmentIDsOfNote(record);
    m_sync.dirtyAttachmentIDs.unite(ids);
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs - ids);
}

void NoteStore::requestCloudPushPass()
{
    if (isCloudSyncStarted())
        m_env.cloudSync->requestPushPass();
}

AppPreferences NoteStore::preferencesForDefaultColor(const AppPreferences &preferences,
                                                     StickyColor color)
{
    return NewNoteDefaults::preferencesAdoptingColor(color, preferences);
}

void NoteStore::applyDefaultTitleOptions(const QUuid &id)
{
    AppPreferences reset = NewNoteDefaults::titleOptionsResetToDefaults(id, m_preferences);
    // Preferences are set just when the reset changed something, which spares needless work for a
    // note with ordinary title options.
    if (!(reset == m_preferences))
        setPreferences(std::move(reset));
}

QString NoteStore::attachmentPath(const QUuid &id, const QString &fileExtension) const
{
    return m_paths.attachments + u'/' + AttachmentFolder::fileName(id, fileExtension);
}

void NoteStore::applyDefaultImages(const QUuid &id)
{
    const QList<FloatingImage> templates = NewNoteDefaults::defaultImages(m_preferences);
    if (templates.isEmpty())
        return;
    // The position stays valid until the write below because m_notes is not changed in between.
    const qsizetype position = positionOf(id);
    if (position < 0)
        return;
    AttachmentFolder folder(m_paths.attachments);
    QList<FloatingImage> copies;
    for (const FloatingImage &image : templates) {
        // The template's file, else its inline bytes; a template with neither is left out.
        const QUuid copyID = Identifier::make();
        QStringList created;
        if (!folder.copyAttachment(image.id, copyID, image.fileExtension, image.data, created))
            continue;
        FloatingImage copy = image;
        // Each note gets its own identifier and file for the image, so removing it from one note
        // does not touch the template or other notes. The bytes are in the copied file, hence no
        // inline data, and the footnote link of the template is not carried over.
        copy.id = copyID;
        copy.data.reset();
        copy.footnoteID.reset();
        copy.defaultTemplateSourceID = image.id;
        copies.append(std::move(copy));
    }
    if (copies.isEmpty())
        return;
    QList<NoteRecord> notes = m_notes;
    notes[position].floatingImages.append(copies);
    setNotes(std::move(notes));
    m_sync.dirtyNoteIDs.insert(id);
    for (const FloatingImage &copy : std::as_const(copies))
        m_sync.dirtyAttachmentIDs.insert(copy.id);
}

void NoteStore::applyDefaultObjects(const QUuid &id)
{
    const DefaultFloatingObjectSet defaults =
        DefaultFloatingObjectSet::fromJson(m_preferences.defaultFloatingObjects)
            .sanitized(DefaultFloatingObjectSet::objectLimitPerKind);
    // The fresh copy leaves the file attachments out: their files are copied below.
    const DefaultFloatingObjectSet fresh = defaults.freshCopyForNewNote();
    // The test looks at defaults, not at fresh: a set made up of file attachments alone would give
    // an empty fresh copy and its files would be skipped.
    if (defaults.isEmpty())
        return;
    const qsizetype position = positionOf(id);
    if (position < 0)
        return;
    // Everything is gathered in this local record first, so m_notes is left alone while the files
    // are being copied.
    NoteRecord record = m_notes.at(position);
    record.floatingChecklists.append(fresh.checklists);
    record.floatingTables.append(fresh.tables);
    record.floatingCodeBlocks.append(fresh.codeBlocks);
    record.floatingTextBoxes.append(fresh.textBoxes);
    record.floatingShapes.append(fresh.shapes);
    record.floatingDividers.append(fresh.dividers);
    record.floatingNoteReferences.append(fresh.noteReferences);
    record.floatingFolderShortcuts.append(fresh.folderShortcuts);
    record.floatingLinkPreviews.append(fresh.linkPreviews);
    AttachmentFolder folder(m_paths.attachments);
    for (const FloatingFileAttachment &file : defaults.fileAttachments) {
        // Default files carry no bytes of their own: without their file they are left out.
        const QUuid copyID = Identifier::make();
        QStringList created;
        if (!folder.copyAttachment(file.id, copyID, file.fileExtension, std::nullopt, created))
            continue;
        FloatingFileAttachment copy = file;
        copy.id = copyID;
        copy.footnoteID.reset();
        record.floatingFileAttachments.append(std::move(copy));
        m_sync.dirtyAttachmentIDs.insert(copyID);
    }
    QList<NoteRecord> notes = m_notes;
    notes[position] = std::move(record);
    // One publication for all kinds: observers see the finished note.
    setNotes(std::move(notes));
    m_sync.dirtyNoteIDs.insert(id);
}

void NoteStore::setDefaultFloatingImages(const QList<FloatingImage> &images)
{
    QList<FloatingImage> list = sanitizedDefaultFloatingImages(images, defaultImagesLimit);
    for (FloatingImage &image : list) {
        if (!image.data)
            continue;
        // A file already present under this identifier is taken as holding the image and is not
        // rewritten.
        const QString path = attachmentPath(image.id, image.fileExtension);
        // The bytes live in the attachment file; inline bytes stay only when it can't be written.
        if (QFile::exists(path) || StoreFiles::writeFileAtomically(path, *image.data))
            image.data.reset();
    }
    AppPreferences preferences = m_preferences;
    preferences.defaultFloatingImages = defaultFloatingImagesToJson(list);
    setPreferences(std::move(preferences));
}

void NoteStore::setDefaultFloatingObjects(const DefaultFloatingObjectSet &objects)
{
    // The limit is applied before storing, and applyDefaultObjects applies it again on reading,
    // since stored preferences may hold a set that did not come through here.
    AppPreferences preferences = m_preferences;
    preferences.defaultFloatingObjects =
        objects.sanitized(DefaultFloatingObjectSet::objectLimitPerKind).toJson();
    setPreferences(std::move(preferences));
}
