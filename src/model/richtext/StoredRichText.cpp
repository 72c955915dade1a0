/*
 * Converts between stored rich-text bytes and AttributedText, and names the markers that stand for
 * file attachments. Reading goes through readDocument, which picks the decoder by format; data
 * from outside keeps the caller's limits, while stored data gets the wider storedForm() limits and
 * has its redaction restored from colours where needed. Writing goes through RtfdCodec and yields
 * the package form. remapFileAttachmentMarkers joins both ways: it reads, renames markers and
 * writes again.
 */
#include "model/richtext/StoredRichText.h"

#include "model/richtext/RedactionStoredForm.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"

namespace StoredRichText {

QString fileMarkerName(const QUuid &id)
{
    return fileMarkerPrefix + Identifier::text(id) + QLatin1Char('.') + fileMarkerExtension;
}

std::optional<QUuid> fileMarkerId(QStringView fileName)
{
    return markerId(fileMarkerPrefix, fileName);
}

std::optional<QUuid> markerId(QLatin1StringView prefix, QStringView fileName)
{
    if (!fileName.startsWith(prefix))
        return std::nullopt;
    QStringView stem = fileName;
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    // Whatever follows the last dot is dropped unchecked, so the extension plays no part in the
    // match.
    if (dot > 0)
        stem = stem.first(dot);
    // A dot inside the prefix can leave the stem shorter than the prefix, and sliced() below needs
    // at least that length.
    if (stem.size() < prefix.size())
        return std::nullopt;
    return Identifier::parse(stem.sliced(prefix.size()));
}

std::optional<QByteArray> richTextDataV2(const AttributedText &text)
{
    // Empty text is stored as no bytes at all. A failed write also returns nothing, so the log is
    // what tells the two apart.
    if (text.isEmpty())
        return std::nullopt;
    const auto package = RtfdCodec::write(text);
    if (!package) {
        qCWarning(lcSaveLoad) << "Rich text could not be written:" << describe(package.error());
        return std::nullopt;
    }
    return package->serialized();
}

namespace {

std::expected<RtfDocument, RichTextError> readDocument(QByteArrayView data, Format format,
                                                       const RichTextLimits &limits)
{
    if (format == Format::Rtf)
        return RtfReader::read(data, limits);
    const auto package = RtfdPackage::fromSerialized(data, limits);
    if (!package)
        return std::unexpected(package.error());
    return RtfdCodec::read(*package, limits);
}

std::optional<AttributedText> storedText(QByteArrayView data, Format format)
{
    auto document = readDocument(data, format, RichTextLimits::storedForm());
    if (!document)
        return std::nullopt;
    // Text that marks redaction itself is left alone; otherwise an ordinary black background in it
    // would turn into redaction.
    if (!document->marksRedactionExplicitly)
        RedactionStoredForm::restoreBlackoutFromStoredColors(document->text);
    return std::move(document->text);
}

} // namespace

std::expected<AttributedText, RichTextError>
attributedTextFromData(QByteArrayView data, Format format, const RichTextLimits &limits)
{
    auto document = readDocument(data, format, limits);
    if (!document)
        return std::unexpected(document.error());
    // Refused at the door what could not be saved: a few formatting words in outside input
    // can stand for far more in our written form.
    if (!RtfdCodec::write(document->text))
        return std::unexpected(RichTextError::TooLarge);
    return std::move(document->text);
}

std::optional<AttributedText> attributedTextFromStoredForm(QByteArrayView data, Format format)
{
    return storedText(data, format);
}

std::optional<AttributedText>
attributedTextFromStoredRichText(const std::optional<QByteArray> &v2,
                                 const std::optional<QByteArray> &legacy)
{
    if (v2) {
        // A package that can't be read isn't final: the legacy RTF is tried next.
        if (auto text = storedText(*v2, Format::FlatRtfd))
            return text;
    }
    if (legacy)
        return storedText(*legacy, Format::Rtf);
    return std::nullopt;
}

std::expected<std::optional<QByteArray>, RichTextError>
remapFileAttachmentMarkers(const std::optional<QByteArray> &v2,
                           const std::optional<QByteArray> &legacy,
                           const QHash<QUuid, QUuid> &identifiers)
{
    // An empty optional inside a successful result means that nothing needs to be stored anew; a
    // failure comes back as an error instead.
    if (identifiers.isEmpty() || (!v2 && !legacy))
        return std::optional<QByteArray>();
    auto text = attributedTextFromStoredRichText(v2, legacy);
    if (!text)
        return std::unexpected(RichTextError::UnreadableStoredText);
    bool changed = false;
    // Loops over a copy of the list, because setAttachment changes the text during the loop.
    for (const PlacedAttachment &placed : QList<PlacedAttachment>(text->attachments())) {
        const TextAttachment &old = placed.attachment;
        const auto id = fileMarkerId(old.fileName);
        const auto mapped = id ? identifiers.constFind(*id) : identifiers.cend();
        // The first test also covers names that hold no identifier, so *id is not read for them.
        // An identifier mapped to itself is no change.
        if (mapped == identifiers.cend() || *mapped == *id)
            continue;
        TextAttachment marker = old;
        marker.fileName = fileMarkerName(*mapped);
        // A marker without contents gets a single zero byte; existing contents are kept.
        marker.contents = old.contents.value_or(QByteArray(1, '\0'));
        text->setAttachment(placed.position, marker);
        changed = true;
    }
    if (!changed)
        return std::optional<QByteArray>();
    // The result is in the package form even when the text was read from the legacy RTF.
    const auto package = RtfdCodec::write(*text);
    if (!package)
        return std::unexpected(package.error());
    return std::optional<QByteArray>(package->serialized());
}

} // namespace StoredRichText
