/*
 * Turns a deleted note's entry, its attachment references and its stack position into JSON and
 * back, and builds the short texts and copies an entry needs. Each type has one field table, and
 * the `Json` specializations at the end hand that same table to both reading and writing, so a key
 * added to a table takes effect in both directions. The helpers change nothing in place: they give
 * new values made from the entry or from the text passed in.
 */
#include "store/deleted/DeletedNoteEntry.h"

#include "model/note/NoteTitles.h"
#include "model/values/JsonFields.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QHashFunctions>

namespace {

using Entry = DeletedNoteEntry;

// Only the extension may be missing, because a locked note's sidecar is known by its identifier
// alone.
constexpr auto assetReferenceFields =
    std::tuple{JsonFields::required("id", &DeletedAssetReference::id),
               JsonFields::optional("fileExtension", &DeletedAssetReference::fileExtension),
               JsonFields::required("sizeBytes", &DeletedAssetReference::sizeBytes)};

// A position needs both the stack and the place in it, so neither key is optional.
constexpr auto stackMembershipFields =
    std::tuple{JsonFields::required("stackID", &Entry::StackMembership::stackID),
               JsonFields::required("index", &Entry::StackMembership::index)};

// Every key but the optional stack position is required; one missing or mistyped key makes
// the whole entry unreadable.
constexpr auto entryFields = std::tuple{
    JsonFields::required("id", &Entry::id),
    JsonFields::required("displayTitle", &Entry::displayTitle),
    JsonFields::required("preview", &Entry::preview),
    JsonFields::required("deletedAt", &Entry::deletedAt),
    JsonFields::required("expiresAt", &Entry::expiresAt),
    JsonFields::required("modifiedAt", &Entry::modifiedAt),
    JsonFields::required("isLocked", &Entry::isLocked),
    JsonFields::required("topHex", &Entry::topHex),
    JsonFields::required("bottomHex", &Entry::bottomHex),
    JsonFields::required("headerHex", &Entry::headerHex),
    JsonFields::required("borderHex", &Entry::borderHex),
    JsonFields::required("textHex", &Entry::textHex),
    JsonFields::required("storageBytes", &Entry::storageBytes),
    JsonFields::required("assets", &Entry::assets),
    JsonFields::required("hasOpaqueAttachmentReferences", &Entry::hasOpaqueAttachmentReferences),
    JsonFields::optional("stackMembership", &Entry::stackMembership)};

} // namespace

size_t qHash(const DeletedAssetReference &reference, size_t seed)
{
    // An absent extension and an empty one both feed an empty string into the hash. The extra flag
    // sets them apart, as `operator==` does.
    return qHashMulti(seed, reference.id, reference.fileExtension.value_or(QString()),
                      reference.fileExtension.has_value(), reference.sizeBytes);
}

QSet<QUuid> DeletedNoteEntry::assetIDs() const
{
    // Two references that share an identifier but differ in extension give one element here.
    QSet<QUuid> ids;
    for (const DeletedAssetReference &asset : assets)
        ids.insert(asset.id);
    return ids;
}

DeletedNoteEntry DeletedNoteEntry::replacingText(const QString &title,
                                                 const QString &previewText) const
{
    // Starting from a full copy keeps the dates, colors, assets and stack position, so only the
    // two texts can differ.
    DeletedNoteEntry copy = *this;
    copy.displayTitle = title;
    copy.preview = previewText;
    return copy;
}

QString DeletedNoteEntry::makePreview(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    // Takes the text from `start` up to but not including `end`. For " one\n\n two" the calls end
    // at 4, 5 and 10: they give "one", a blank line that is dropped, and "two", so the preview is
    // "one\ntwo".
    auto takeLine = [&](qsizetype end) {
        const QString line = TextCharacters::trimmedWhitespace(text.sliced(start, end - start));
        if (!line.isEmpty())
            lines.append(line);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (TextCharacters::isNewline(text[i].unicode())) {
            takeLine(i);
            start = i + 1;
        }
    }
    // The last line has no newline after it to trigger the loop. If the text is empty or ends in a
    // newline, `start` equals the size and the slice is empty, which is valid and adds nothing.
    takeLine(text.size());
    // The cut comes after the join, so the line feeds between lines count toward the limit too.
    return TextCharacters::leadingGraphemes(lines.join(u'\n'), previewLength);
}

QString DeletedNoteEntry::localizedUntitled()
{
    return NoteTitles::localizedUntitledTitle();
}

JsonResult<DeletedAssetReference> Json<DeletedAssetReference>::read(const QJsonValue &value)
{
    return JsonFields::read<DeletedAssetReference>(value, assetReferenceFields);
}

QJsonValue Json<DeletedAssetReference>::write(const DeletedAssetReference &value)
{
    return JsonFields::write(value, assetReferenceFields);
}

JsonResult<DeletedNoteEntry::StackMembership>
Json<DeletedNoteEntry::StackMembership>::read(const QJsonValue &value)
{
    return JsonFields::read<DeletedNoteEntry::StackMembership>(value, stackMembershipFields);
}

QJsonValue
Json<DeletedNoteEntry::StackMembership>::write(const DeletedNoteEntry::StackMembership &value)
{
    return JsonFields::write(value, stackMembershipFields);
}

JsonResult<DeletedNoteEntry> Json<DeletedNoteEntry>::read(const QJsonValue &value)
{
    return JsonFields::read<DeletedNoteEntry>(value, entryFields);
}

QJsonValue Json<DeletedNoteEntry>::write(const DeletedNoteEntry &value)
{
    return JsonFields::write(value, entryFields);
}
