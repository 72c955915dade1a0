#include "editor/clipboard/PastedRichText.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/inline/InlineChecklistClipboard.h"
#include "model/richtext/InertHtmlDocument.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QMimeData>

namespace {

std::optional<QByteArray> pastedPayload(const QMimeData &source, QLatin1StringView format)
{
    if (!source.hasFormat(format))
        return std::nullopt;
    QByteArray data = source.data(format);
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

// Every object character goes, ours and other programs' images alike, except the inline
// checklists whose records came along.
AttributedText pastedWithoutAttachments(AttributedText text, const QSet<QUuid> &carriedChecklists)
{
    for (qsizetype at = text.text().lastIndexOf(AttributedText::attachmentCharacter); at >= 0;
         at = at > 0 ? text.text().lastIndexOf(AttributedText::attachmentCharacter, at - 1) : -1) {
        const std::optional<QUuid> checklist = InlineChecklistClipboard::checklistAt(text, at);
        if (!checklist || !carriedChecklists.contains(*checklist))
            text.replace(at, 1, {});
    }
    return text;
}

} // namespace

namespace PastedRichText {

std::optional<AttributedText> read(const QMimeData &source)
{
    std::optional<AttributedText> text =
        pastedRichData(source, ClipboardFormats::flatRTFD, StoredRichText::Format::FlatRtfd);
    if (!text)
        text = pastedRichData(source, ClipboardFormats::rtf, StoredRichText::Format::Rtf);
    if (!text)
        text = pastedHtml(source);
    if (!text)
        return std::nullopt;
    AttributedText kept = pastedWithoutAttachments(
        std::move(*text), InlineChecklistClipboard::ids(InlineChecklistClipboard::read(source)));
    return kept.isEmpty() ? std::nullopt : std::optional<AttributedText>(std::move(kept));
}

} // namespace PastedRichText
