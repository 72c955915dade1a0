/*
 * Reads a note record from JSON and writes it back. Most keys are read leniently and fall back on
 * a default, while optional body, colour, font and lock fields are strict and fail the whole
 * record when malformed. Keys the reader does not know are kept in unknownMembers and added again
 * on writing. For a locked note, toJson() writes the body sealed and puts empty values under the
 * plain body keys, which needs the note's key in the crypto cache if the body is open.
 */
#include "model/note/record/NoteRecord.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/values/FreshIdentifiers.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Every key a note record reads, legacy "folderID" and the never-stored "isBodyUnsealed"
// included; anything else is kept verbatim.
const JsonMemberNames knownKeys = {
    "schemaVersion"_L1,
    "id"_L1,
    "title"_L1,
    "text"_L1,
    "richTextData"_L1,
    "richTextDataV2"_L1,
    "color"_L1,
    "opacity"_L1,
    "textOpacity"_L1,
    "isTextOpacityLinked"_L1,
    "fontSize"_L1,
    "isFloating"_L1,
    "isGluedToDesktop"_L1,
    "showsOnAllSpaces"_L1,
    "hideHeader"_L1,
    "isChecklist"_L1,
    "isBulletList"_L1,
    "isPinned"_L1,
    "isOpen"_L1,
    "isCollapsed"_L1,
    "folderIDs"_L1,
    "folderID"_L1,
    "modifiedAt"_L1,
    "contentEditedAt"_L1,
    "bodyWasExplicitlyCleared"_L1,
    "lastViewedAt"_L1,
    "frame"_L1,
    "fontStyle"_L1,
    "fontChoice"_L1,
    "customColorHex"_L1,
    "lastCustomColorHex"_L1,
    "customTextColorHex"_L1,
    "codeBlocks"_L1,
    "floatingCodeBlocks"_L1,
    "floatingImages"_L1,
    "fileAttachments"_L1,
    "floatingFileAttachments"_L1,
    "floatingVideos"_L1,
    "floatingTextBoxes"_L1,
    "floatingDividers"_L1,
    "floatingShapes"_L1,
    "floatingNoteReferences"_L1,
    "floatingFolderShortcuts"_L1,
    "floatingLinkPreviews"_L1,
    "floatingContactCards"_L1,
    "floatingClickers"_L1,
    "floatingFocusTimers"_L1,
    "floatingProgress"_L1,
    "floatingCountdowns"_L1,
    "floatingShortcuts"_L1,
    "floatingMindMaps"_L1,
    "inlineFootnotes"_L1,
    "inlineChecklists"_L1,
    "inlineTallies"_L1,
    "inlineRatings"_L1,
    "floatingChecklists"_L1,
    "floatingTables"_L1,
    "liveCalcs"_L1,
    "fontRuns"_L1,
    "headingRuns"_L1,
    "previewBodyText"_L1,
    "previewAttributedRTF"_L1,
    "previewGeneratedAt"_L1,
    "reminders"_L1,
    "textReminderAnchorPositions"_L1,
    "inlineKeywords"_L1,
    "isBodyUnsealed"_L1,
    "isLocked"_L1,
    "encryptedPayload"_L1,
    "lockedAttachmentSidecarIDs"_L1,
    "lockedAttachmentSidecarReferences"_L1,
};

// Used for reading and writing alike, so both directions agree on the frame to fall back on.
const Rect defaultFrame{100, 100, 305, 455};

// Folders: "folderIDs" when it reads as a whole, else the legacy single "folderID".
QSet<QUuid> readFolderIDs(const JsonObjectReader &reader)
{
    // An empty "folderIDs" array still counts as present, so a note taken out of its folders does
    // not go back to the one in the legacy key.
    if (const auto ids = reader.lenientOptional<QList<QUuid>>("folderIDs"))
        return QSet<QUuid>(ids->cbegin(), ids->cend());
    if (const auto id = reader.lenientOptional<QUuid>("folderID"))
        return {*id};
    return {};
}

// Strict optional keys: absent or null gives nothing, any other form fails the record.
template<class T>
bool readStrict(const JsonObjectReader &reader, const char *key, std::optional<T> &field,
                std::optional<JsonError> &failure)
{
    auto value = reader.optional<T>(key);
    // There are three outcomes: an error stops the record, an empty value clears the field, and a
    // value is moved into it. The caller must return the failure when this gives false.
    if (!value) {
        failure = value.error();
        return false;
    }
    field = std::move(*value);
    return true;
}

// Lists are written element by element; a bad number inside one element is that element's
// writer's concern and never costs the whole list.
template<class T> void writeList(JsonObjectWriter &writer, const char *key, const QList<T> &items)
{
    writer.writeRaw(key, Json<QList<T>>::write(items));
}

// A set has no fixed order, so it is sorted by identifier text. Otherwise the same folders could
// give different JSON from one run to the next.
QList<QUuid> sortedFolderIDs(const QSet<QUuid> &ids)
{
    QList<QUuid> sorted(ids.cbegin(), ids.cend());
    sortUUIDsByText(sorted);
    return sorted;
}

} // namespace

JsonResult<NoteRecord> NoteRecord::fromJson(const QJsonValue &value)
{
    MIRVO_TRY(opened, JsonObjectReader::from(value, knownKeys));
    const JsonObjectReader &reader = *opened;
    // Shared by the strict reads below. It is filled just before readStrict returns false, so
    // reading it is valid in those branches alone.
    std::optional<JsonError> failure;
    NoteRecord note;

    note.schemaVersion = reader.lenient<qint64>("schemaVersion", 1);
    const std::optional<QUuid> storedID = reader.lenientOptional<QUuid>("id");
    // A record without a readable identifier gets a new one on each read, so reading the same JSON
    // twice gives two different notes.
    note.id = storedID ? *storedID : Identifier::make();
    note.title = reader.lenient<QString>("title", QString());
    note.text = reader.lenient<QString>("text", QString());
    // The rich text is read strictly: malformed data fails the record, where a default would
    // quietly replace the user's text with nothing.
    if (!readStrict(reader, "richTextData", note.richTextData, failure) ||
        !readStrict(reader, "richTextDataV2", note.richTextDataV2, failure))
        return std::unexpected(*failure);
    note.color = reader.lenient<StickyColor>("color", StickyColor::Yellow);
    note.opacity = reader.lenient<double>("opacity", 0.9);
    note.textOpacity = reader.lenient<double>("textOpacity", 0.9);
    note.isTextOpacityLinked = reader.lenient<bool>("isTextOpacityLinked", true);
    note.fontSize = reader.lenient<double>("fontSize", 18);
    note.isFloating = reader.lenient<bool>("isFloating", false);
    note.isGluedToDesktop = reader.lenient<bool>("isGluedToDesktop", false);
    note.showsOnAllSpaces = reader.lenient<bool>("showsOnAllSpaces", false);
    note.hideHeader = reader.lenient<bool>("hideHeader", false);
    note.isChecklist = reader.lenient<bool>("isChecklist", false);
    note.isBulletList = reader.lenient<bool>("isBulletList", false);
    note.isPinned = reader.lenient<bool>("isPinned", false);
    note.isOpen = reader.lenient<bool>("isOpen", true);
    note.isCollapsed = reader.lenient<bool>("isCollapsed", false);

    note.folderIDs = readFolderIDs(reader);

    // Older records lack some dates: each defaults to the one read before it.
    note.lastViewedAt = reader.lenient<Date>("lastViewedAt", Date::now());
    // The order of these three lines matters. If "modifiedAt" is missing and "lastViewedAt" is 5
    // May, modifiedAt becomes 5 May, and so does a missing "contentEditedAt".
    note.modifiedAt = reader.lenient<Date>("modifiedAt", note.lastViewedAt);
    note.contentEditedAt = reader.lenient<Date>("contentEditedAt", note.modifiedAt);

    note.bodyWasExplicitlyCleared = reader.lenient<bool>("bodyWasExplicitlyCleared", false);
    note.frame = reader.lenient<Rect>("frame", defaultFrame);
    note.fontStyle = reader.lenient<NoteFontStyle>("fontStyle", NoteFontStyle::System);

    // Records older than font choices take the preset of their font style.
    std::optional<NoteFontChoice> fontChoice;
    if (!readStrict(reader, "fontChoice", fontChoice, failure))
        return std::unexpected(*failure);
    // The preset depends on note.fontStyle, so the font style has to be read before this.
    note.fontChoice =
        fontChoice ? std::move(*fontChoice) : NoteFontChoice::forPreset(note.fontStyle);

    if (!readStrict(reader, "customColorHex", note.customColorHex, failure))
        return std::unexpected(*failure);
    note.lastCustomColorHex = reader.lenientOptional<QString>("lastCustomColorHex");
    // A record without the last custom colour takes the current one, so this must follow the
    // strict read of "customColorHex".
    if (!note.lastCustomColorHex)
        note.lastCustomColorHex = note.customColorHex;
    if (!readStrict(reader, "customTextColorHex", note.customTextColorHex, failure))
        return std::unexpected(*failure);

    // The visitor supplies a JSON key and a member pointer for each object list, and the element
    // type is taken from the member itself. A list added to the visitor is read here without a new
    // line.
    visitObjectLists<NoteRecord>([&](const char *key, auto field) {
        using List = std::remove_cvref_t<decltype(note.*field)>;
        note.*field = reader.lenientList<typename List::value_type>(key);
    });
    // This runs straight after the lists are read, so the note leaves this method with the
    // repaired checklists.
    note.inlineChecklists = assigningFreshIDsToDuplicates(std::move(note.inlineChecklists));
    note.floatingChecklists = assigningFreshIDsToDuplicates(std::move(note.floatingChecklists));
    note.fontRuns = reader.lenientList<FontRun>("fontRuns");
    // headingRuns is optional: a missing key leaves it unset, while an empty array gives a set but
    // empty list. toJson() keeps the difference by writing the key whenever the field is set.
    if (reader.contains("headingRuns"))
        note.headingRuns = reader.lenientList<HeadingRun>("headingRuns");

    note.reminders = reader.lenientList<NoteReminder>("reminders");
    note.textReminderAnchorPositions =
        reader.lenientList<TextReminderAnchorPosition>("textReminderAnchorPositions");
    note.inlineKeywords = reader.lenientList<InlineKeyword>("inlineKeywords");

    // The payload stays sealed here. Reading needs no key, and the body fields hold what the JSON
    // has under their own keys.
    note.isLocked = reader.lenient<bool>("isLocked", false);
    // The || chain stops at the first key that fails, so failure holds the error of that key.
    if (!readStrict(reader, "encryptedPayload", note.encryptedPayload, failure) ||
        !readStrict(reader, "lockedAttachmentSidecarIDs", note.lockedAttachmentSidecarIDs,
                    failure) ||
        !readStrict(reader, "lockedAttachmentSidecarReferences",
                    note.lockedAttachmentSidecarReferences, failure) ||
        !readStrict(reader, "previewBodyText", note.previewBodyText, failure) ||
        !readStrict(reader, "previewAttributedRTF", note.previewAttributedRTF, failure) ||
        !readStrict(reader, "previewGeneratedAt", note.previewGeneratedAt, failure))
        return std::unexpected(*failure);

    // A key that is read above but missing from knownKeys would also be kept here as unknown, so a
    // new field needs its entry in that list.
    note.unknownMembers = reader.membersExcept(knownKeys);
    return note;
}

// Fails if a locked note has an open body that cannot be sealed. The caller then gets no object at
// all, so it has nothing incomplete to store.
std::expected<QJsonObject, NoteCryptoError> NoteRecord::toJson(NoteCrypto &crypto) const
{
    JsonObjectWriter writer;
    writer.write("schemaVersion", schemaVersion);
    writer.write("id", id);
    writer.write("title", title);
    writer.write("color", color);
    // The fallback matches the default fromJson() uses for this key. The two should be changed
    // together, as should those of textOpacity and fontSize.
    writer.write("opacity", opacity, 0.9);
    writer.write("textOpacity", textOpacity, 0.9);
    writer.write("isTextOpacityLinked", isTextOpacityLinked);
    writer.write("fontSize", fontSize, 18.0);
    writer.write("isFloating", isFloating);
    writer.write("isGluedToDesktop", isGluedToDesktop);
    writer.write("showsOnAllSpaces", showsOnAllSpaces);
    writer.write("hideHeader", hideHeader);
    writer.write("isChecklist", isChecklist);
    writer.write("isBulletList", isBulletList);
    writer.write("isPinned", isPinned);
    writer.write("isOpen", isOpen);
    writer.write("isCollapsed", isCollapsed);
    // Sorted, so one set always gives one array.
    writer.write("folderIDs", sortedFolderIDs(folderIDs));

    // Read once, so dates that need the fallback in one record get the same moment.
    const Date now = Date::now();
    writer.write("modifiedAt", modifiedAt, now);
    writer.write("contentEditedAt", contentEditedAt, now);
    writer.write("bodyWasExplicitlyCleared", bodyWasExplicitlyCleared);
    writer.write("lastViewedAt", lastViewedAt, now);
    writer.write("frame", frame, defaultFrame);
    writer.write("fontStyle", fontStyle);
    writer.write("fontChoice", fontChoice);
    writer.writeOptional("customColorHex", customColorHex);
    writer.writeOptional("lastCustomColorHex", lastCustomColorHex);
    writer.writeOptional("customTextColorHex", customTextColorHex);
    // Reminders are written before the lock is looked at, as are the title, the colours and the
    // frame, so they have the same form in locked and unlocked records.
    writeList(writer, "reminders", reminders);
    writer.write("isLocked", isLocked);

    if (!isLocked) {
        writer.write("text", text);
        writer.writeOptional("richTextData", richTextData);
        writer.writeOptional("richTextDataV2", richTextDataV2);
        // Object lists are written even when empty, unlike the four lists after them, which are
        // left out when empty or unset.
        visitObjectLists<NoteRecord>(
            [&](const char *key, auto field) { writeList(writer, key, this->*field); });
        if (!fontRuns.isEmpty())
            writeList(writer, "fontRuns", fontRuns);
        // The test is for a set value and not for a filled list, so an empty list of heading runs
        // is still written.
        if (headingRuns)
            writeList(writer, "headingRuns", *headingRuns);
        if (!textReminderAnchorPositions.isEmpty())
            writeList(writer, "textReminderAnchorPositions", textReminderAnchorPositions);
        if (!inlineKeywords.isEmpty())
            writeList(writer, "inlineKeywords", inlineKeywords);
        // Without the lock these fields are passed through as they stand, and nothing is sealed or
        // computed.
        writer.writeOptional("encryptedPayload", encryptedPayload);
        writer.writeOptional("lockedAttachmentSidecarIDs", lockedAttachmentSidecarIDs);
        writer.writeOptional("lockedAttachmentSidecarReferences",
                             lockedAttachmentSidecarReferences);
        writer.writeOptional("previewBodyText", previewBodyText);
        writer.writeOptional("previewAttributedRTF", previewAttributedRTF);
        writer.writeOptional("previewGeneratedAt", previewGeneratedAt);
    } else {
        // The body of a locked note is only ever written sealed.
        const std::optional<QByteArray> key = crypto.cachedKey(id);
        // Without a key a body in the clear can only be dropped; with no sealed copy to fall
        // back on that would lose it, so the write fails instead.
        if (!key && (isBodyUnsealed || (!encryptedPayload && bodyHoldsPlaintext())))
            return std::unexpected(NoteCryptoError::keyMissing);
        // The body is sealed from its present state. The existing payload is handed over too, so
        // that an unchanged body can keep it.
        if (key && bodyHoldsPlaintext()) {
            MIRVO_TRY(sealed,
                      LockedNoteSealing::sealPayloadIfChanged(
                          crypto, LockedNotePayload::fromNote(*this), encryptedPayload, *key, id));
            writer.write("encryptedPayload", *sealed);
            // The attachment lists are worked out from the open body, so they match the payload
            // just sealed. The stored lists might still describe an earlier state.
            writer.write("lockedAttachmentSidecarIDs", attachmentSidecarIDs());
            writer.write("lockedAttachmentSidecarReferences", attachmentSidecarReferences());
        } else {
            // The body is sealed, or there is none in the clear. The stored payload and its
            // attachment lists belong together and are written back untouched.
            writer.writeOptional("encryptedPayload", encryptedPayload);
            writer.writeOptional("lockedAttachmentSidecarIDs", lockedAttachmentSidecarIDs);
            writer.writeOptional("lockedAttachmentSidecarReferences",
                                 lockedAttachmentSidecarReferences);
        }
        // The plain body keys are written with empty values, whatever the fields in memory hold at
        // this moment. Writing the fields themselves would put an open body into the record beside
        // its sealed form.
        writer.write("text", QString());
        for (const char *key : {"richTextData", "richTextDataV2", "previewBodyText",
                                "previewAttributedRTF", "previewGeneratedAt"})
            writer.writeRaw(key, QJsonValue::Null);
        // The visitor's member pointer is ignored on purpose: each object list becomes an empty
        // array under its key, so a list added to the visitor is also kept out of a locked record.
        visitObjectLists<NoteRecord>(
            [&](const char *key, auto) { writer.writeRaw(key, QJsonArray()); });
        // fromJson() reads these keys as lists, so they get empty arrays here and not null.
        for (const char *key : {"fontRuns", "textReminderAnchorPositions", "inlineKeywords"})
            writer.writeRaw(key, QJsonArray());
    }

    // This comes last, so the members kept from reading fill in beside the keys already written. A
    // record from fromJson() has no known key among them.
    writer.mergeMissing(unknownMembers);
    return writer.take();
}
