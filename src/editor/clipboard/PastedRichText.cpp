/*
 * Reads formatted text from the clipboard, trying flat RTFD, RTF and HTML in turn until one gives
 * a text. All three pass one presence and size check before they are parsed, and read then strips
 * the attachments whose records do not come along. readFlatRtfd leaves that stripping out, so a
 * caller that needs it follows up with withCarriedAttachmentsOnly and its own list of kinds.
 */
#include "editor/clipboard/PastedRichText.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/inline/checklists/InlineChecklistClipboard.h"
#include "model/inline/CopiedInlineObjects.h"
#include "model/richtext/InertHtmlDocument.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QMimeData>
#include <algorithm>

namespace {

std::optional<QByteArray> pastedPayload(const QMimeData &source, QLatin1StringView format)
{
    if (!source.hasFormat(format))
        return std::nullopt;
    QByteArray data = source.data(format);
    // An empty payload counts as absent. The limit itself is still allowed: 64 << 20 is 67108864
    // bytes, and one byte more is refused.
    if (data.isEmpty() || data.size() > PastedRichText::maximumPayloadBytes)
        return std::nullopt;
    return data;
}

std::optional<AttributedText> pastedRichData(const QMimeData &source, QLatin1StringView format,
                                             StoredRichText::Format form)
{
    const std::optional<QByteArray> data = pastedPayload(source, format);
    if (!data)
        return std::nullopt;
    auto text = StoredRichText::attributedTextFromData(*data, form);
    return text ? std::optional<AttributedText>(std::move(*text)) : std::nullopt;
}

std::optional<AttributedText> pastedHtml(const QMimeData &source)
{
    const std::optional<QByteArray> data = pastedPayload(source, ClipboardFormats::html);
    if (!data)
        return std::nullopt;
    InertHtmlDocument document;
    document.setHtml(QString::fromUtf8(*data));
    return TextDocumentBridge::content(document);
}

} // namespace

namespace PastedRichText {

std::optional<AttributedText> read(const QMimeData &source)
{
    std::optional<AttributedText> text = readFlatRtfd(source, ClipboardFormats::flatRTFD);
    if (!text)
        text = pastedRichData(source, ClipboardFormats::rtf, StoredRichText::Format::Rtf);
    if (!text)
        text = pastedHtml(source);
    if (!text)
        return std::nullopt;
    // The form is settled before the stripping: if nothing is left of an RTFD payload, the result
    // is no text, and RTF and HTML are not tried.
    AttributedText kept = withCarriedAttachmentsOnly(std::move(*text), source);
    return kept.isEmpty() ? std::nullopt : std::optional<AttributedText>(std::move(kept));
}

std::optional<AttributedText> readFlatRtfd(const QMimeData &source, QLatin1StringView format)
{
    return pastedRichData(source, format, StoredRichText::Format::FlatRtfd);
}

AttributedText withCarriedAttachmentsOnly(AttributedText text, const QMimeData &source,
                                          std::initializer_list<AttachmentKind> carriedKinds)
{
    const QSet<QUuid> checklists =
        InlineChecklistClipboard::ids(InlineChecklistClipboard::read(source));
    const auto carried = [&](qsizetype at) {
        const TextAttachment *attachment = text.attachmentAt(at);
        if (attachment && (std::find(carriedKinds.begin(), carriedKinds.end(),
                                     attachment->kind) != carriedKinds.end() ||
                           CopiedInlineObjects::carriesRecord(*attachment)))
            return true;
        const std::optional<QUuid> checklist = InlineChecklistClipboard::checklistAt(text, at);
        return checklist && checklists.contains(*checklist);
    };
    // Every other object character goes, ours and other programs' images alike.
    for (qsizetype at = text.text().lastIndexOf(AttributedText::attachmentCharacter); at >= 0;
         at = at > 0 ? text.text().lastIndexOf(AttributedText::attachmentCharacter, at - 1) : -1) {
        // Removing this character shifts only later positions, which the backward scan has already
        // passed. The scan ends explicitly at position 0, since lastIndexOf takes a start of -1 as
        // the last character and would begin again, without end if a kept attachment stands at 0.
        if (!carried(at))
            text.replace(at, 1, {});
    }
    return text;
}

} // namespace PastedRichText
