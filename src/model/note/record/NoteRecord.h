#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/StickyColor.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/inline/InlineKeyword.h"
#include "model/note/FontRun.h"
#include "model/note/HeadingRun.h"
#include "model/note/LockedAttachmentSidecarReference.h"
#include "model/note/NoteCryptoError.h"
#include "model/note/NoteReminder.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/note/record/NoteObjectLists.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

class AttachmentFileCopier;
class NoteCrypto;
struct LockedNotePayload;
struct NoteCopyError;
struct NoteChromeAccentPalette;
struct NoteRailAccentStyle;

// One note: the value the store keeps and saves, sync uploads, Recently Deleted keeps and a
// shared bundle carries. Copies are independent. Identity is `id`.
//
// A locked note at rest holds its 33 body fields cleared and the body sealed in
// `encryptedPayload`; while the user has it open, `isBodyUnsealed` is set and the body fields
// hold it in the clear, but it is never written that way.
struct NoteRecord : NoteObjectLists
{
    // Identity and schema
    qint64 schemaVersion = 1;
    QUuid id;

    // Text and rich text
    QString title;
    QString text;                             // attachments stand as U+FFFC
    std::optional<QByteArray> richTextData;   // the older RTF form
    std::optional<QByteArray> richTextDataV2; // the serialised RTFD package

    // Appearance
    StickyColor color = StickyColor::Yellow;
    double opacity = 0.9;
    double textOpacity = 0.9;
    bool isTextOpacityLinked = true;
    double fontSize = 18;

    // Window flags
    bool isFloating = false;
    bool isGluedToDesktop = false;
    bool showsOnAllSpaces = false;
    bool hideHeader = false;
    bool isChecklist = false;
    bool isBulletList = false;
    bool isPinned = false; // a favourite
    bool isOpen = true;
    bool isCollapsed = false;

    // Folders: empty means unfiled; order has no meaning.
    QSet<QUuid> folderIDs;

    // Dates
    Date modifiedAt;
    Date contentEditedAt;
    bool bodyWasExplicitlyCleared = false;
    Date lastViewedAt;

    // Window frame and font
    Rect frame{100, 100, 305, 455};
    NoteFontStyle fontStyle = NoteFontStyle::System;
    NoteFontChoice fontChoice = NoteFontChoice::systemDefault();

    // Custom colours: stored as typed, validated by every reader.
    std::optional<QString> customColorHex;
    std::optional<QString> lastCustomColorHex;
    std::optional<QString> customTextColorHex;

    // Runs (the object lists come first, from NoteObjectLists)
    QList<FontRun> fontRuns;
    std::optional<QList<HeadingRun>> headingRuns; // absent: never recorded

    // Preview cache
    std::optional<QString> previewBodyText;
    std::optional<QByteArray> previewAttributedRTF;
    std::optional<Date> previewGeneratedAt;

    // Reminders and keywords
    QList<NoteReminder> reminders;
    QList<TextReminderAnchorPosition> textReminderAnchorPositions;
    QList<InlineKeyword> inlineKeywords;

    // Lock state
    bool isBodyUnsealed = false; // in memory only
    bool isLocked = false;
    std::optional<QByteArray> encryptedPayload;
    std::optional<QList<QUuid>> lockedAttachmentSidecarIDs;
    std::optional<QList<LockedAttachmentSidecarReference>> lockedAttachmentSidecarReferences;

    // Members of a stored object that this version does not know, written back unchanged so a
    // newer version's data survives a save here.
    QJsonObject unknownMembers;

    // --- JSON form (NoteRecord+Json.cpp) ---

    // Never trusts the input: most keys fall back to defaults; only a malformed strict key
    // (rich text, font choice, custom colours, sealed payload and its lists, previews) fails.
    static JsonResult<NoteRecord> fromJson(const QJsonValue &value);
    // A locked note never writes its body in the clear: an open body is sealed with the key
    // the crypto caches; with no key cached, writing it fails with keyMissing (also for a body
    // in the clear that has no sealed copy to write instead).
    std::expected<QJsonObject, NoteCryptoError> toJson(NoteCrypto &crypto) const;

    // --- Equality and merging (NoteRecord+Equality.cpp) ---

    // All stored fields in declaration order, `isBodyUnsealed` included.
    bool isEqual(const NoteRecord &other) const;
    bool operator==(const NoteRecord &other) const { return isEqual(other); }
    // Gives each of this note's mind maps the pan and zoom of the source's map with its id.
    void mergeMindMapsByID(const NoteRecord &source);
    // Gives each of this note's images the recognised text of the source's image with its id.
    void mergeImageRecognizedTextByID(const NoteRecord &source);

    // --- Locked body (NoteRecord+Locking.cpp) ---

    // The body is in the clear: opened, or any body field populated.
    bool bodyHoldsPlaintext() const;
    // The attachment files of the current body, in identifier text order.
    QList<LockedAttachmentSidecarReference> attachmentSidecarReferences() const;
    QList<QUuid> attachmentSidecarIDs() const;
    // Puts an opened payload into the body fields; the note counts as opened when locked.
    void restoreBody(const LockedNotePayload &payload);
    // Merges the body's attachments into the stored lists (locked) or drops them (unlocked),
    // then clears the body.
    void markBodySealed();
    void clearBody();

    // --- Titles (NoteRecord+Titles.cpp) ---

    QString displayTitle() const;
    // The title with the body line taken from `bodyText` (the body with redacted passages
    // masked); absent text gives displayTitle().
    QString displayTitleUsingText(const std::optional<QString> &bodyText) const;
    // The title among `notes`, blank notes numbered in list order.
    QString numberedDisplayTitle(const QList<NoteRecord> &notes) const;
    static QHash<QUuid, QString> displayTitlesByID(const QList<NoteRecord> &notes);

    // --- Colours and derived properties (NoteRecord+Colors.cpp, NoteRecord+Content.cpp) ---

    std::optional<QString> validCustomColorHex() const;
    std::optional<QString> validCustomTextColorHex() const;
    bool isPaperDark() const;
    // The note's text colour: its custom text colour, its custom theme's, else the palette's
    // (the dark accent in dark mode where there is one).
    QString textColorHex() const;
    QString textColorHex(bool darkMode) const;
    QString accentHex() const;
    NoteChromeAccentPalette chromeAccentPalette() const;
    std::optional<QStringList> outlineColors() const;
    std::optional<NoteRailAccentStyle> railAccentStyle() const;
    std::optional<QString> titleDividerHex() const;

    bool hasEmbeddedContent() const;
    bool hasContent() const;
    // Not locked, and nothing in the body once whitespace and attachment characters go.
    bool hasNoBodyContent() const;
    // Holds nothing the user added: the title is not looked at, and floating images count only
    // when they are not untouched copies of the given templates.
    bool isEmptyNote(const QList<FloatingImage> &defaultImages) const;
    bool isBlank() const;
    // Nothing worth a copy in Recently Deleted: not locked, and blank, or empty under a
    // placeholder title (a stored "Untitled N" is the program's name, not the user's).
    bool holdsNothingToKeep(const QList<FloatingImage> &defaultImages) const;
    qsizetype floatingObjectCount() const;
    QList<QUuid> codeSnippetIDs() const;

    // A copy with numbers and colours brought into range, for records read from the cloud.
    NoteRecord sanitizedFromCloud() const;

    // --- Copies with fresh identities (NoteRecord+Copies.cpp) ---

    // A duplicate or conflict copy: a new identity, new identifiers for the objects named by
    // identifier, attachment files copied under their new names (each destination listed in
    // `createdFiles` before it is written), running focus timers paused, reminders and file
    // chips pointed at the new identifiers. A locked note's copy stays locked: its body is
    // opened with the note's key, copied, and sealed under a new key kept for the copy.
    std::expected<NoteRecord, NoteCopyError> duplicatedForStore(AttachmentFileCopier &files,
                                                                QStringList &createdFiles,
                                                                NoteCrypto &crypto) const;
    // The copy of a note read from a shared note file: a new identity with the lock taken off
    // (a shared note never carries a sealed body or its key), attachments renamed through
    // `attachmentIDs` (bundle id to store id; a fresh id for one the map lacks) and file chips
    // in the rich text following them.
    std::expected<NoteRecord, NoteCopyError>
    importedCopy(const QHash<QUuid, QUuid> &attachmentIDs) const;

    // --- Sharing (model/export/shareable/NoteRecord+Sharing.cpp) ---

    // Takes off what stays on this device when the note is shared: reminders, folders, folder
    // shortcuts, window state, previews, lock material, inline image bytes and link icons.
    void sanitizeForSharing();

    // --- Search (NoteRecord+Search.cpp) ---

    // The words of the note, body first, then its objects, one piece per line; empty for a
    // locked note. `bodyText` replaces the stored text when given.
    QString searchableTexts(const std::optional<QString> &bodyText, bool includeInlineItems) const;
};

// Strict reading, for containers that read their notes strictly.
template<> struct Json<NoteRecord>
{
    static JsonResult<NoteRecord> read(const QJsonValue &value)
    {
        return NoteRecord::fromJson(value);
    }
};
