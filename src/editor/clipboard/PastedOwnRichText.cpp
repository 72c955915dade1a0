/*
 * Takes our own copied text back from the clipboard and fits it to the note it lands in. read
 * takes the first readable form in a fixed order, drops attachments whose records did not come
 * along, and returns the text with the footnotes from the bundle. withNewFootnotes can then use
 * that map to give the markers new ids, and inStyle swaps the look for the given style while
 * content attributes stay. Both take the text by value and return the changed copy.
 */
#include "editor/clipboard/PastedOwnRichText.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/PastedRichText.h"
#include "model/richtext/RedactionStoredForm.h"
#include "model/values/Identifier.h"
#include "editor/footnotes/FootnoteController.h"

#include <QtCore/QHash>
#include <QtCore/QMimeData>

namespace {

// What the note holds in its text rather than in its look.
bool ownPasteIsContent(TextAttribute key)
{
    return key == TextAttribute::Blackout || key == TextAttribute::Keyword ||
           key == TextAttribute::ReminderAnchor ||
           TextAttributeRegistry::spec(key).has(InlineObjectId);
}

std::optional<AttributedText> ownPasteText(const QMimeData &source, bool carriesFootnotes)
{
    // Our copy marks redaction with a black background too; it becomes redaction alone.
    if (std::optional<AttributedText> redacted =
            PastedRichText::readFlatRtfd(source, ClipboardFormats::redactedRichText)) {
        RedactionStoredForm::redactBlackBackgrounds(*redacted);
        return redacted;
    }
    // The copy writes the bundle and this form together, so the form is tried only when the bundle
    // could be decoded.
    if (carriesFootnotes) {
        if (std::optional<AttributedText> bearing =
                PastedRichText::readFlatRtfd(source, ClipboardFormats::footnoteBearingRichText))
            return bearing;
    }
    return PastedRichText::readFlatRtfd(source, ClipboardFormats::inlineObjectsRichText);
}

} // namespace

namespace PastedOwnRichText {

std::optional<Pasted> read(const QMimeData &source)
{
    const auto bundle = ClipboardFormats::decodeJson<FootnotePasteBundle>(
        source.data(ClipboardFormats::footnoteBundle));
    std::optional<AttributedText> text = ownPasteText(source, bundle.has_value());
    if (!text)
        return std::nullopt;
    // Ratings and tallies carry their records in their markers, footnotes in the bundle.
    AttributedText kept = PastedRichText::withCarriedAttachmentsOnly(
        std::move(*text), source,
        {AttachmentKind::Rating, AttachmentKind::Tally, AttachmentKind::Footnote});
    // A copy of nothing but dropped attachments counts as no text.
    if (kept.isEmpty())
        return std::nullopt;
    return Pasted{std::move(kept),
                  bundle ? bundle->footnotesByOldID : QMap<QString, InlineFootnote>()};
}

bool holds(const QMimeData &source)
{
    return source.hasFormat(ClipboardFormats::redactedRichText) ||
           source.hasFormat(ClipboardFormats::footnoteBearingRichText) ||
           source.hasFormat(ClipboardFormats::inlineObjectsRichText);
}

AttributedText withNewFootnotes(AttributedText text, const QMap<QString, InlineFootnote> &copied,
                                FootnoteController &footnotes)
{
    QHash<QString, QString> renewed;
    for (const ValueRun &run : text.valueRuns(TextAttribute::FootnoteId)) {
        const QString *old = std::get_if<QString>(&run.value);
        const auto footnote = old ? copied.constFind(*old) : copied.cend();
        if (footnote == copied.cend())
            continue;
        auto found = renewed.constFind(*old);
        // Two runs with the same old id share one new footnote: the first creates it, the second
        // finds it in renewed.
        if (found == renewed.cend()) {
            const QUuid made = footnotes.createFootnote();
            if (!footnote->text.isEmpty())
                footnotes.setFootnoteText(made, footnote->text);
            found = renewed.insert(*old, Identifier::text(made));
        }
        text.setAttribute(TextAttribute::FootnoteId, *found, run.location, run.length);
    }
    return text;
}

AttributedText inStyle(AttributedText text, const TextAttributes &style)
{
    TextAttributes look;
    // Content in the style is left out, so a style that is redacted or holds a keyword does not
    // spread that to the pasted text.
    for (const TextAttributes::Entry &entry : style.entries()) {
        if (!ownPasteIsContent(entry.key))
            look.set(entry.key, entry.value);
    }
    // The runs are held as a list of their own, because editAttributes changes the text's
    // attributes inside the loop.
    const QList<AttributeRun> runs = text.runs();
    for (const AttributeRun &run : runs) {
        TextAttributes restyled = look;
        for (const TextAttributes::Entry &entry : run.attributes.entries()) {
            if (ownPasteIsContent(entry.key))
                restyled.set(entry.key, entry.value);
        }
        const auto restyle = [&](qsizetype from, qsizetype to) {
            if (from < to)
                text.editAttributes(from, to - from, [&restyled](TextAttributes &attributes) {
                    attributes = restyled;
                });
        };
        // Inline items keep the look they were copied with.
        qsizetype from = run.location;
        // Each attachment closes the stretch before it. A run from 0 to 5 with an item at 2
        // restyles 0 to 2 and 3 to 5, ends excluded; two adjacent items leave an empty stretch,
        // which restyle skips.
        for (qsizetype at = run.location; at < run.end(); ++at) {
            if (text.attachmentAt(at)) {
                restyle(from, at);
                from = at + 1;
            }
        }
        restyle(from, run.end());
    }
    return text;
}

} // namespace PastedOwnRichText
