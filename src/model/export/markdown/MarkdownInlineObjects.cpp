/*
 * Walks the object characters of a note's text in order and turns each one outside the blackout
 * into an entry for the body. Ratings and tallies become text, kinds written elsewhere or not at
 * all become an empty entry, and what remains goes to InlineImageExport, which picks a format and
 * a unique name and hands the bytes to the writer. Numbering and taken names are shared over one
 * walk, so a single InlineImageExport serves the whole text. An object that cannot be exported
 * still gets an entry and adds to the failure count.
 */
#include "model/export/markdown/MarkdownInlineObjects.h"

#include "model/export/markdown/MarkdownBlackout.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/note/record/NoteRecord.h"
#include "model/plaintext/RichTextChips.h"
#include "model/richtext/AttributedText.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/Identifier.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The text attributes and attachment kinds of objects the body leaves out: code blocks,
// checklists and footnotes.
bool isLeftOut(const TextAttributes &attributes, AttachmentKind kind)
{
    return attributes.contains(TextAttribute::CodeBlockId) ||
           attributes.contains(TextAttribute::ChecklistId) ||
           attributes.contains(TextAttribute::FootnoteId) || kind == AttachmentKind::CodeBlock ||
           kind == AttachmentKind::Checklist || kind == AttachmentKind::Footnote;
}

std::optional<QUuid> identityAttribute(const TextAttributes &attributes, TextAttribute key)
{
    const std::optional<QString> text = attributes.get<QString>(key);
    return text ? Identifier::parse(*text) : std::nullopt;
}

// The result points into the given list and is valid only while that list lives unchanged. Without
// an id nothing matches, so null comes back.
template<class Item>
const Item *recordWithID(const QList<Item> &records, const std::optional<QUuid> &id)
{
    const auto found = std::find_if(records.cbegin(), records.cend(),
                                    [&id](const Item &item) { return id && item.id == *id; });
    return found == records.cend() ? nullptr : &*found;
}

// The rating or tally a character stands for: the note's record first, since a marker carries
// the values only as of its last change; none for a character that is no such item.
template<class Item>
std::optional<Item> inlineItem(const std::optional<Item> &marker, bool isItemKind,
                               const TextAttributes &attributes, TextAttribute identity,
                               const QList<Item> &records)
{
    if (!marker && !isItemKind)
        return std::nullopt;
    // A marker's own id wins over the identity attribute, which serves characters known only by
    // their kind.
    const auto id = marker ? std::optional(marker->id) : identityAttribute(attributes, identity);
    if (const Item *record = recordWithID(records, id))
        return *record;
    // With no record the marker's values are used, and without a marker a default item, so that a
    // rating or tally still shows as text.
    return marker.value_or(Item{});
}

// Gives a null image when the bytes cannot be decoded, which the caller takes to mean that they
// are no picture.
QImage decodedBitmap(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

// A picture by its header, nothing decoded: for bytes that leave as they are.
bool readsAsPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).canRead();
}

// None when encoding fails or yields nothing; the caller then keeps the original bytes and name.
std::optional<QByteArray> pngBytes(const QImage &bitmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.save(&buffer, "PNG") || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

// Names, converts and writes the images of one export. Calls to entry depend on the earlier ones
// through the counter and the taken names, so they must follow the text's order.
class InlineImageExport
{
public:
    InlineImageExport(const MarkdownAttachmentWriter &writer, const QStringList &writtenNames)
        : m_writer(writer)
    {
        // Written names are unique already: taking each again only records its key.
        for (const QString &name : writtenNames)
            uniqueFileName(name, m_takenKeys);
    }

    MarkdownBodyORC entry(const TextAttachment &attachment, MarkdownInlineObjects &objects)
    {
        // Counted before the contents are checked, so an image without data uses up its number: if
        // the first is empty, the second unnamed one starts as "image-2.tiff".
        const int number = ++m_counter;
        if (!attachment.contents || attachment.contents->isEmpty()) {
            ++objects.failures;
            return MarkdownBodyORC::image(std::nullopt);
        }
        QByteArray bytes = *attachment.contents;
        QString name =
            attachment.fileName.isEmpty() ? u"image-%1.tiff"_s.arg(number) : attachment.fileName;
        const QFileInfo nameInfo(name);
        // The suffix is compared in lower case, so "Photo.JPG" keeps its bytes and is not encoded
        // again.
        static const QStringList keptExtensions{u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s};
        bool picture = false;
        if (keptExtensions.contains(nameInfo.suffix().toLower())) {
            picture = readsAsPicture(bytes);
        } else if (const QImage bitmap = decodedBitmap(bytes); !bitmap.isNull()) {
            picture = true;
            if (std::optional<QByteArray> png = pngBytes(bitmap)) {
                bytes = std::move(*png);
                // The name up to its last dot is kept, so "scan.v2.tiff" becomes "scan.v2.png"; a
                // name such as ".tiff" has no base and takes the numbered one.
                const QString base = nameInfo.completeBaseName();
                name = (base.isEmpty() ? u"image-%1"_s.arg(number) : base) + u".png"_s;
            }
        }
        // Made unique only after the extension is settled, because "a.tiff" turned into "a.png"
        // can clash with an "a.png" taken earlier.
        name = uniqueFileName(name, m_takenKeys);
        const MarkdownBodyORC named =
            picture ? MarkdownBodyORC::image(name) : MarkdownBodyORC::file(name);
        // A missing writer counts as success, which gives planned names without files. When a
        // write fails, the name stays taken.
        if (!m_writer || m_writer(name, bytes))
            return named;
        ++objects.failures;
        return MarkdownBodyORC::image(std::nullopt);
    }

private:
    // A reference, so the writer must outlive this object.
    const MarkdownAttachmentWriter &m_writer;
    // The keys uniqueFileName records for names in use, filled from the written files first and
    // then by each entry.
    QSet<QString> m_takenKeys;
    int m_counter = 0;
};

} // namespace

MarkdownInlineObjects markdownInlineObjects(const NoteRecord &exportCopy,
                                            const AttributedText &text,
                                            const QList<TextRange> &blackout,
                                            const MarkdownAttachmentWriter &writeIntoFolder,
                                            const QStringList &writtenNames)
{
    MarkdownInlineObjects objects;
    const QSet<qsizetype> skipped = blackedOutAttachmentOrdinals(text, blackout);
    InlineImageExport images(writeIntoFolder, writtenNames);
    const QString &characters = text.text();
    qsizetype ordinal = 0;
    // The ordinal counts blacked-out characters too, since the skipped set is expressed in those
    // positions. It advances in the loop header so that the continue below cannot miss it.
    for (qsizetype at = characters.indexOf(AttributedText::attachmentCharacter); at >= 0;
         at = characters.indexOf(AttributedText::attachmentCharacter, at + 1), ++ordinal) {
        if (skipped.contains(ordinal))
            continue;
        const TextAttachment *attachment = text.attachmentAt(at);
        const TextAttributes &attributes = text.attributesAt(at);
        // A placeholder has nothing behind it to export or to miss.
        if (!attachment || attachment->isPlaceholder() || isLeftOut(attributes, attachment->kind) ||
            attachment->kind == AttachmentKind::File || fileChipID(*attachment)) {
            objects.entries.append(MarkdownBodyORC::other());
        } else if (const auto rating =
                       inlineItem(InlineItemMarkers::rating(*attachment),
                                  attachment->kind == AttachmentKind::Rating, attributes,
                                  TextAttribute::RatingId, exportCopy.inlineRatings)) {
            objects.entries.append(MarkdownBodyORC::rating(
                InlineRating::starText(rating->maximum, rating->displayedValue())));
        } else if (const auto tally =
                       inlineItem(InlineItemMarkers::tally(*attachment),
                                  attachment->kind == AttachmentKind::Tally, attributes,
                                  TextAttribute::TallyId, exportCopy.inlineTallies)) {
            objects.entries.append(
                MarkdownBodyORC::tally(u"\u2212 "_s + QString::number(tally->count) + u" +"_s));
        } else {
            objects.entries.append(images.entry(*attachment, objects));
        }
    }
    return objects;
}

// Entries without a filename, such as images that failed, contribute nothing.
QStringList markdownInlineNames(const QList<MarkdownBodyORC> &entries)
{
    QStringList names;
    for (const MarkdownBodyORC &entry : entries) {
        if ((entry.kind == MarkdownBodyORC::Kind::image ||
             entry.kind == MarkdownBodyORC::Kind::file) &&
            entry.filename)
            names.append(*entry.filename);
    }
    return names;
}
