/*
 * Finds file chips by walking the document's text and reading the attachment behind each object
 * character. The object type is a cheap first filter, and the marker's file name then decides
 * whether it is a chip and which id it has. Both lists come from the same walk, so their positions
 * are document positions in ascending order.
 */
#include "editor/inline/files/FileChipText.h"

#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextAttachment.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

namespace {

// Both types pass, so a marker that still has the plain type is already recognised as a chip.
bool mayBeChip(const QTextFormat &format)
{
    return format.objectType() == AttachmentKinds::objectType(AttachmentKind::File) ||
           format.objectType() == AttachmentKinds::objectType(AttachmentKind::Base);
}

// Each U+FFFC of the document with a plain or file-chip attachment format, and that format.
template<class Visit> void forEachObjectCharacter(const QTextDocument &document, Visit visit)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!mayBeChip(format))
                continue;
            const QString text = fragment.text();
            // Neighbouring characters with equal formats share one fragment, so each character is
            // checked. In a fragment starting at 10, the third character is reported at 12.
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i) == QChar::ObjectReplacementCharacter)
                    visit(fragment.position() + i, format);
            }
        }
    }
}

} // namespace

namespace FileChipText {

// An ordinary attachment can pass the type test; it gives none here because its file name holds no
// marker id.
std::optional<QUuid> chipID(const QTextDocument &document, const QTextFormat &format)
{
    if (!mayBeChip(format))
        return std::nullopt;
    const std::optional<TextAttachment> attachment =
        TextDocumentBridge::attachment(document, format);
    return attachment ? StoredRichText::fileMarkerId(attachment->fileName) : std::nullopt;
}

// A copied chip appears once per character, so the same id can occur several times.
QList<Character> characters(const QTextDocument &document)
{
    QList<Character> found;
    forEachObjectCharacter(document, [&](qsizetype position, const QTextFormat &format) {
        if (const std::optional<QUuid> id = chipID(document, format))
            found.append(Character{position, *id});
    });
    return found;
}

// The id test keeps other plain attachments out, whose type must not change. Once converted, a
// marker no longer has the plain type, so a second walk skips it.
QList<qsizetype> plainMarkerPositions(const QTextDocument &document)
{
    const int plain = AttachmentKinds::objectType(AttachmentKind::Base);
    QList<qsizetype> found;
    forEachObjectCharacter(document, [&](qsizetype position, const QTextFormat &format) {
        if (format.objectType() == plain && chipID(document, format))
            found.append(position);
    });
    return found;
}

} // namespace FileChipText
