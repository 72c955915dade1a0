/*
 * Builds attributed text with links, either from plain text and stored links or from the
 * clipboard. The clipboard path tries RTF, HTML and plain text in that order, and each helper
 * reports an unusable or empty payload as nullopt so that the next format gets its turn. Plain
 * text ends in the same attributedText call that serves stored text.
 */
#include "model/richtext/TextHyperlink.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/InertHtmlDocument.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/WebLinkDetector.h"

#include <QtCore/QMimeData>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

namespace {

// The palette belongs to the application object, so a fixed blue stands in when there is none.
Rgb desktopLinkColor()
{
    if (qGuiApp)
        return Rgb::fromQColor(QGuiApplication::palette().color(QPalette::Link));
    return Rgb{0, 0.4, 0.85, 1};
}

// Detection is costly; an address always holds one of these.
bool mayHoldLinks(QStringView text)
{
    return text.contains(u':') || text.contains(u'.') || text.contains(u'@');
}

// Absent, empty and oversized payloads look the same to the caller. A payload of exactly the
// maximum size is still read.
std::optional<QByteArray> richPayload(const QMimeData &pasteboard, const QString &format)
{
    if (!pasteboard.hasFormat(format))
        return std::nullopt;
    QByteArray data = pasteboard.data(format);
    if (data.isEmpty() || data.size() > TextHyperlink::maximumPasteboardRichBytes)
        return std::nullopt;
    return data;
}

// Object text holds no attachments.
AttributedText withoutObjectCharacters(AttributedText text)
{
    // Runs from the end so that a removal does not shift positions still to be visited. Position 0
    // ends the loop explicitly, because lastIndexOf takes a start of -1 to mean the last character
    // and would search the whole text again.
    for (qsizetype at = text.text().lastIndexOf(AttributedText::attachmentCharacter); at >= 0;
         at = at > 0 ? text.text().lastIndexOf(AttributedText::attachmentCharacter, at - 1) : -1)
        text.replace(at, 1, {});
    return text;
}

// Turns an empty result into nullopt, which lets the paste fall through to the next format.
std::optional<AttributedText> nonEmpty(AttributedText text)
{
    return text.isEmpty() ? std::nullopt : std::optional(std::move(text));
}

std::optional<AttributedText> pastedRtf(const QMimeData &pasteboard)
{
    const std::optional<QByteArray> data = richPayload(pasteboard, QStringLiteral("text/rtf"));
    if (!data)
        return std::nullopt;
    auto document = RtfReader::read(*data);
    if (!document)
        return std::nullopt;
    return nonEmpty(withoutObjectCharacters(std::move(document->text)));
}

// Keeps only text and link targets; fonts, colours and other formatting of the HTML are dropped.
std::optional<AttributedText> pastedHtml(const QMimeData &pasteboard)
{
    const std::optional<QByteArray> data = richPayload(pasteboard, QStringLiteral("text/html"));
    if (!data)
        return std::nullopt;
    InertHtmlDocument document;
    document.setHtml(QString::fromUtf8(*data));
    AttributedText text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The line break goes between blocks, so none leads or trails: three paragraphs get two
        // breaks.
        if (block != document.begin())
            text.append(u"\n", {});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Images are skipped whole, and object characters left in other fragments are removed
            // below.
            if (format.isImageFormat())
                continue;
            QString piece = fragment.text();
            piece.remove(AttributedText::attachmentCharacter);
            TextAttributes attributes;
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                attributes.set(TextAttribute::Link, format.anchorHref());
            text.append(piece, attributes);
        }
    }
    return nonEmpty(std::move(text));
}

} // namespace

// Later steps override earlier ones: base attributes, detected addresses, stored links, then
// colour and underline.
AttributedText TextHyperlink::attributedText(const QString &text,
                                             const std::optional<QList<TextHyperlink>> &links,
                                             TextAttributes baseAttributes,
                                             const std::optional<Rgb> &linkColor)
{
    // A link among the base attributes would otherwise cover the whole text.
    baseAttributes.remove(TextAttribute::Link);
    baseAttributes.remove(TextAttribute::CleanLinksOriginalDisplay);
    AttributedText result(text, baseAttributes);
    if (mayHoldLinks(text)) {
        for (const WebLinkDetector::Match &match : WebLinkDetector::matches(text))
            result.setAttribute(TextAttribute::Link, match.url.toString(QUrl::FullyEncoded),
                                match.range.location, match.range.length);
    }
    // Stored links win over detected ones on the same characters.
    for (const TextHyperlink &link : sanitized(links, text).value_or(QList<TextHyperlink>()))
        result.setAttribute(TextAttribute::Link, link.destination, link.location, link.length);
    const Rgb color = linkColor.value_or(desktopLinkColor());
    // Styling waits until both kinds of link are in place, so it follows the final runs and
    // replaces a base colour on them.
    for (const ValueRun &run : result.valueRuns(TextAttribute::Link)) {
        result.setAttribute(TextAttribute::ForegroundColor, color, run.location, run.length);
        result.setAttribute(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single, run.location,
                            run.length);
    }
    return result;
}

// An RTF payload that cannot be read, or holds only attachments, does not end the paste: HTML is
// tried next, then plain text.
std::optional<AttributedText> TextHyperlink::pasteboardAttributedString(const QMimeData &pasteboard)
{
    if (auto text = pastedRtf(pasteboard))
        return text;
    if (auto text = pastedHtml(pasteboard))
        return text;
    if (pasteboard.hasText() && !pasteboard.text().isEmpty())
        return attributedText(pasteboard.text(), std::nullopt, {}, std::nullopt);
    return std::nullopt;
}
