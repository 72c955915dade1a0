/*
 * Copies every non-empty selection of one sample note and compares the clipboard, flavour by
 * flavour, with a reference copy of the same selection. The reference takes the content of the
 * whole note and lets the writer cut the range out of it, while the tested path is the view's own
 * copyToClipboard. Both read the selection from the view, so it has to be set before either runs.
 * The note's text and the editor's lists of records share the fixed ids declared at the top, which
 * is what joins a marker to its record.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/SelectionClipboardWriter.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/checklists/InlineChecklistClipboard.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Each id is used twice or more, in the note's attributes and in the records or as the second
// piece of the keyword, so they are constants and not made afresh.
const QUuid rangeRatingID = *Identifier::parse(u"7E2A4C10-0000-4000-8000-0000000000C1");
const QUuid rangeTallyID = *Identifier::parse(u"7E2A4C10-0000-4000-8000-0000000000C2");
const QUuid rangeKeywordID = *Identifier::parse(u"7E2A4C10-0000-4000-8000-0000000000C3");
const QUuid rangeFootnoteID = *Identifier::parse(u"7E2A4C10-0000-4000-8000-0000000000C4");
const QUuid rangeChecklistID = *Identifier::parse(u"7E2A4C10-0000-4000-8000-0000000000C5");

// A heading, bold and linked words, a redacted stretch over a line break, a rating, a tally,
// a keyword pill in two pieces, a footnote marker and a checklist: everything a copy writes a
// flavour for.
AttributedText rangeNote()
{
    AttributedText text;
    text.append(u"Plan\n", attributesOf({{TextAttribute::HeadingLevel, qint64(1)},
                                         {TextAttribute::FontWeight, qint64(700)}}));
    text.append(u"Bold", attributesOf({{TextAttribute::FontWeight, qint64(700)}}));
    text.append(u" see ", {});
    text.append(u"site",
                attributesOf({{TextAttribute::Link, QStringLiteral("https://example.com/a")}}));
    text.append(u" pin ", {});
    text.append(u"12\n34", attributesOf({{TextAttribute::Blackout, qint64(1)}}));
    text.append(u" mood ", {});
    // This marker says 2, and the test later sets the record to 4, so a copy that trusted the
    // marker would differ from one that follows the record.
    text.appendAttachment(
        InlineItemMarkers::ratingMarker(InlineRating{rangeRatingID, 2, false, 5, false}),
        attributesOf({{TextAttribute::RatingId, Identifier::text(rangeRatingID)}}));
    text.append(u" cups ", {});
    text.appendAttachment(InlineItemMarkers::tallyMarker(InlineTally{rangeTallyID, 4}),
                          attributesOf({{TextAttribute::TallyId, Identifier::text(rangeTallyID)}}));
    text.append(u" call ", {});
    text.append(u"Blue Whale",
                attributesOf({{TextAttribute::Keyword, Identifier::text(rangeKeywordID)}}));
    text.append(u" cited", {});
    // The footnote and checklist markers hold no contents, only an id in their attributes; their
    // text has to come from the editor's records.
    text.appendAttachment(
        TextAttachment{AttachmentKind::Footnote, {}, {}, {}},
        attributesOf({{TextAttribute::FootnoteId, Identifier::text(rangeFootnoteID)}}));
    text.append(u"\n", {});
    text.appendAttachment(
        TextAttachment{AttachmentKind::Checklist, {}, {}, {}},
        attributesOf({{TextAttribute::ChecklistId, Identifier::text(rangeChecklistID)}}));
    text.append(u"\nend ", {});
    // The keyword's id once more, lines away: the keyword spans from its first piece to this.
    text.append(u"Whale",
                attributesOf({{TextAttribute::Keyword, Identifier::text(rangeKeywordID)}}));
    return text;
}

// What a copy wrote before it read only the selection: the whole note converted, then sliced.
std::unique_ptr<QMimeData> wholeNoteCopy(const MirvoTextView &view)
{
    // Only the footnote lookup is filled in. No ratings are given, so a rating's stars have to
    // come from the markers in the note content read below.
    SelectionClipboardSources sources;
    sources.footnote = [&view](const QUuid &id) -> std::optional<InlineFootnote> {
        for (const InlineFootnote &footnote : view.footnoteController().footnotes()) {
            if (footnote.id == id)
                return footnote;
        }
        // An id without a record gives an empty optional, so the caller can tell it from a
        // footnote with empty text.
        return std::nullopt;
    };
    auto data = std::make_unique<QMimeData>();
    const TextRange selection = view.selectedRange();
    const AttributedText note = view.inlineItems().contentWithInlineMarkers();
    SelectionClipboardWriter::write(*data, note, selection.location, selection.length, sources,
                                    ClipboardAudience::Clipboard);
    // The checklist flavours are added to the same data after the text ones; without this step the
    // reference would lack them for selections that take in the checklist.
    InlineChecklistClipboard::write(*data, note, selection,
                                    view.inlineChecklistHost().inlineChecklists());
    return data;
}

// A map sorts by format name, so two copies compare equal whatever order they wrote their flavours
// in, and a missing or extra flavour still shows.
QMap<QString, QByteArray> rangeFlavours(const QMimeData &data)
{
    QMap<QString, QByteArray> flavours;
    for (const QString &format : data.formats())
        flavours.insert(format, data.data(format));
    return flavours;
}

} // namespace

TEST(ClipboardSelectionRangeTest, ACopyOfAnySelectionWritesWhatTheWholeNoteSlicedWould)
{
    const AttributedText body = rangeNote();
    InlineChecklist checklist;
    checklist.id = rangeChecklistID;
    checklist.items = {InlineChecklistItem::make(QStringLiteral("milk"))};
    // The lambda fills in the styled text and a record for each rating, tally, checklist and
    // footnote id in it. The keyword has no record here: its id lives in the text alone.
    EditorFixture editor(body.text(), [&](RichTextEditor &value) {
        value.richTextDataV2 = StoredRichText::richTextDataV2(body);
        value.inlineRatings = {InlineRating{rangeRatingID, 2, false, 5, false}};
        value.inlineTallies = {InlineTally{rangeTallyID, 4}};
        value.inlineChecklists = {checklist};
        value.inlineFootnotes = {InlineFootnote{rangeFootnoteID, QStringLiteral("Page 12"),
                                                Date(700000000), std::nullopt, {}}};
    });
    MirvoTextView &view = *editor.view();
    // The record moves on from the marker the text was loaded with: a copy carries the record.
    view.inlineItems().ratingController().setValue(rangeRatingID, 4);
    // The loops take their offsets from body but apply them to the view, so both must have the
    // same length, with each inline item taking one position.
    ASSERT_EQ(view.textLength(), body.length());

    // Every selection: those cutting the heading, the link, the redacted stretch or the
    // keyword, and those starting or ending at each inline item.
    for (qsizetype from = 0; from < body.length(); ++from) {
        for (qsizetype to = from + 1; to <= body.length(); ++to) {
            SCOPED_TRACE(testing::Message()
                         << "selection " << from << ".." << to << " \""
                         << body.text().mid(from, to - from).toStdString() << '"');
            view.setSelectedRange(TextRange{from, to - from});
            const auto expected = wholeNoteCopy(view);
            view.textClipboard().copyToClipboard();
            // Fetched anew on each round because the clipboard owns this object and the next copy
            // replaces it.
            const QMimeData *copied = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
            ASSERT_NE(copied, nullptr);
            // Stops at the first selection that differs instead of reporting thousands; the trace
            // above names its range and text.
            ASSERT_EQ(rangeFlavours(*copied), rangeFlavours(*expected));
        }
    }
}
