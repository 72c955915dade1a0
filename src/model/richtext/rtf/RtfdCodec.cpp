/*
 * Converts between an AttributedText and an RtfdPackage by pairing attachments with package files
 * by position. Writing picks a unique entry name per stored attachment, puts its contents in the
 * package and hands the names to RtfWriter in attachment order. Reading parses the RTF first, then
 * uses the names it carried to fetch contents and put them back into the text. Either direction
 * stops at the first error it returns, but a missing file only costs that attachment its contents.
 */
#include "model/richtext/rtf/RtfdCodec.h"

#include "model/richtext/rtf/RtfWriter.h"
#include "model/values/Logging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSet>

namespace {

// A short extension of letters and digits, kept so that package files open by their type.
QString safeSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    const bool plain = !suffix.isEmpty() && suffix.size() <= 16 &&
                       std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
                           // isLetterOrNumber() accepts letters of any script, so the 0x80 bound
                           // is what limits the suffix to ASCII.
                           return c.unicode() < 0x80 && c.isLetterOrNumber();
                       });
    return plain ? QLatin1Char('.') + suffix : QString();
}

} // namespace

namespace RtfdCodec {

std::expected<RtfdPackage, RichTextError> write(const AttributedText &text)
{
    RtfdPackage package;
    // Stays parallel to text.attachments(): an attachment without contents still adds an empty
    // name, or later names would shift onto the wrong attachments.
    QStringList entries;
    // Seeded with the text's own entry name, so an attachment called "TXT.rtf" is renamed instead
    // of colliding with the RTF.
    QSet<QString> used{QString(RtfdPackage::textEntryName)};
    qsizetype index = 0;
    for (const PlacedAttachment &placed : text.attachments()) {
        ++index;
        const TextAttachment &attachment = placed.attachment;
        if (!attachment.contents) {
            entries.append(QString());
            continue;
        }
        QString entry = attachment.fileName;
        if (!RtfdPackage::isValidEntryName(entry) || used.contains(entry)) {
            const QString suffix = safeSuffix(attachment.fileName);
            entry = QStringLiteral("attachment-%1").arg(index) + suffix;
            // An earlier attachment may already own the generated name: if "attachment-2.png" is
            // taken, the second attachment becomes "attachment-2-2.png", then
            // "attachment-2-3.png".
            for (int extra = 2; used.contains(entry); ++extra)
                entry = QStringLiteral("attachment-%1-%2").arg(index).arg(extra) + suffix;
        }
        if (attachment.contents->size() > RichTextLimits::maxPackageEntryBytes)
            return std::unexpected(RichTextError::TooLarge);
        used.insert(entry);
        package.files.insert(entry, *attachment.contents);
        entries.append(entry);
    }
    package.rtf = RtfWriter::write(text, entries);
    // Refused here, where the save can report it, rather than when the note next loads.
    if (package.rtf.size() > RichTextLimits::maxPackageEntryBytes)
        return std::unexpected(RichTextError::TooLarge);
    return package;
}

std::expected<RtfDocument, RichTextError> read(const RtfdPackage &package,
                                               const RichTextLimits &limits)
{
    auto document = RtfReader::read(package.rtf, limits);
    if (!document)
        return document;
    const QList<PlacedAttachment> attachments = document->text.attachments();
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        // value() yields an empty string past the end of the list, so a short list reads as
        // attachments without stored contents.
        const QString entry = document->attachmentEntries.value(i);
        if (entry.isEmpty())
            continue;
        const auto file = package.files.constFind(entry);
        if (file == package.files.cend()) {
            qCWarning(lcSaveLoad) << "Rich text names a missing attachment file"
                                  << privateHash(entry);
            continue;
        }
        TextAttachment attachment = attachments[i].attachment;
        attachment.contents = *file;
        document->text.setAttachment(attachments[i].position, attachment);
    }
    return document;
}

} // namespace RtfdCodec
