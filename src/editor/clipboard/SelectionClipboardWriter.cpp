/*
 * Writes a selected range of a note to the clipboard in several forms derived from one another.
 * The selection is stamped and cleared of cut keywords, then masked where redacted, then flattened
 * where it holds ratings or tallies; the last result feeds the public text, RTF and HTML. For the
 * primary audience the work ends there. Otherwise file links, our own RTFD forms, reminder
 * anchors, footnotes and headings follow, each taken from the stage that still holds what it
 * needs.
 */
#include "editor/clipboard/SelectionClipboardWriter.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/SelectionTextForms.h"
#include "model/inline/InlineKeyword.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QTextDocument>
#include <algorithm>

namespace {

// KDE's clipboard keeps no history of data marked like this.
constexpr QLatin1StringView selectionWriterPasswordManagerHint("x-kde-passwordManagerHint");

QByteArray writerFlatRtfd(const AttributedText &text)
{
    // A text beyond what a package holds goes without this flavour; the others still carry it.
    const auto package = RtfdCodec::write(text);
    // An empty array reads back as no text, since pastedPayload in PastedRichText refuses empty
    // data.
    return package ? package->serialized() : QByteArray();
}

QByteArray writerHtml(const AttributedText &text)
{
    QTextDocument document;
    TextDocumentBridge::setContent(document, text);
    return document.toHtml().toUtf8();
}

void writerWritePublic(QMimeData &data, const AttributedText &publicText)
{
    const AttributedText shown = SelectionTextForms::withoutAttachments(publicText);
    data.setText(shown.text());
    data.setData(ClipboardFormats::rtf, RtfWriter::write(shown));
    data.setData(ClipboardFormats::html, writerHtml(shown));
}

void writerWriteConcealedMarkers(QMimeData &data)
{
    data.setData(ClipboardFormats::concealed, QByteArray());
    data.setData(ClipboardFormats::transient, QByteArray());
    data.setData(selectionWriterPasswordManagerHint, QByteArrayLiteral("secret"));
}

bool writerHoldsKeywordPill(const AttributedText &text)
{
    // A keyword value counts only when it is a string that parses as a non-null UUID.
    const QList<ValueRun> runs = text.valueRuns(TextAttribute::Keyword);
    return std::any_of(runs.cbegin(), runs.cend(), [](const ValueRun &run) {
        const QString *id = std::get_if<QString>(&run.value);
        return id && !QUuid::fromString(*id).isNull();
    });
}

QMap<QString, InlineFootnote> writerCopiedFootnotes(const AttributedText &selection,
                                              const SelectionClipboardSources &sources)
{
    QMap<QString, InlineFootnote> footnotes;
    if (!sources.footnote)
        return footnotes;
    for (const ValueRun &run : selection.valueRuns(TextAttribute::FootnoteId)) {
        const QString *id = std::get_if<QString>(&run.value);
        // A marker inside redacted text is not carried.
        if (!id || selection.attributesAt(run.location).contains(TextAttribute::Blackout))
            continue;
        const QUuid uuid = QUuid::fromString(*id);
        if (uuid.isNull())
            continue;
        // The key is the marker's id text as it stands, because withNewFootnotes looks footnotes
        // up by that same text. A UUID written out afresh here could miss its marker.
        if (std::optional<InlineFootnote> footnote = sources.footnote(uuid))
            footnotes.insert(*id, *footnote);
    }
    return footnotes;
}

void writerWriteFootnoteBundle(QMimeData &data, const AttributedText &selection,
                               const std::optional<AttributedText> &masked,
                               const SelectionClipboardSources &sources)
{
    FootnotePasteBundle bundle;
    bundle.footnotesByOldID = writerCopiedFootnotes(selection, sources);
    // The masked text is taken when there is one, so redacted characters go into this form masked.
    AttributedText bearing = masked.value_or(selection);
    if (bundle.footnotesByOldID.isEmpty() && !writerHoldsKeywordPill(bearing))
        return;
    // A keyword pill alone also writes the bundle, with an empty map: PastedOwnRichText tries the
    // footnote-bearing form only when the bundle decodes, so without it that form would go unread.
    data.setData(ClipboardFormats::footnoteBundle, ClipboardFormats::encodeJson(bundle));
    data.setData(ClipboardFormats::footnoteBearingRichText, writerFlatRtfd(bearing));
}

bool writerHoldsCarriedRecords(const AttributedText &text)
{
    const QList<PlacedAttachment> &attachments = text.attachments();
    return std::any_of(attachments.cbegin(), attachments.cend(), [](const PlacedAttachment &placed) {
        return CopiedInlineObjects::carriesRecord(placed.attachment);
    });
}

// The stored files of the chips the public text still holds, for file managers to paste.
void writerWriteChipFiles(QMimeData &data, const AttributedText &publicText,
                          const SelectionClipboardSources &sources)
{
    if (!sources.storedFilePath)
        return;
    QList<QUrl> urls;
    for (const FileAttachment &record : CopiedInlineObjects::carriedFileAttachments(publicText)) {
        const QString path = sources.storedFilePath(record);
        // A chip whose file is gone is left out, since file managers would have nothing to paste
        // from its link.
        if (!path.isEmpty() && QFileInfo(path).isFile())
            urls.append(QUrl::fromLocalFile(path));
    }
    if (!urls.isEmpty())
        data.setUrls(urls);
}

// The anchors of the text's reminders: our paste takes them back, and while the clipboard
// holds them their reminders are not asked about as gone.
bool writerWriteReminderAnchors(QMimeData &data, const AttributedText &selection)
{
    QList<QUuid> anchorIDs;
    for (const TextReminderAnchorPosition &position :
         TextReminderAnchorPosition::collect(selection, {}))
        anchorIDs.append(position.anchorID);
    // The result tells write whether an RTFD form is needed to bring the anchors back in the text
    // itself.
    if (anchorIDs.isEmpty())
        return false;
    data.setData(ClipboardFormats::reminderAnchors,
                 ClipboardFormats::encodeReminderAnchors(anchorIDs));
    return true;
}

void writerWriteHeadingRuns(QMimeData &data, const AttributedText &selection)
{
    CopiedHeadingRuns copied;
    copied.length = selection.length();
    // Locations count from the start of the selection: a heading at 10 in the note, copied from 8
    // on, is stored at 2.
    for (const ValueRun &run : selection.valueRuns(TextAttribute::HeadingLevel)) {
        const qint64 *level = std::get_if<qint64>(&run.value);
        if (run.length < 1 || !level || *level < 1 || *level > 3)
            continue;
        HeadingRun heading;
        heading.location = run.location;
        heading.length = run.length;
        heading.level = *level;
        copied.runs.append(heading);
    }
    if (!copied.runs.isEmpty())
        data.setData(ClipboardFormats::headingRuns, ClipboardFormats::encodeJson(copied));
}

} // namespace

namespace SelectionClipboardWriter {

void write(QMimeData &data, const AttributedText &note, qsizetype location, qsizetype length,
           const SelectionClipboardSources &sources, ClipboardAudience audience)
{
    // An empty or invalid range leaves data untouched.
    if (length <= 0 || !AttributedText::isValidRange(location, length, note.length()))
        return;
    AttributedText selection = note.mid(location, length);
    // Stamping comes before masking and flattening because both start from the selection as it is
    // then, and the later check for carried records looks at the result.
    CopiedInlineObjects::stamp(selection, sources.objects);
    // A keyword cut by the selection is no keyword in the copy.
    InlineKeyword::dropPartialKeywords(selection, TextRange{location, length}, note);
    // Each optional stage falls back to the one before it. base and publicText only refer to these
    // stages, so selection, masked and flattened must stay unchanged from here on.
    const std::optional<AttributedText> masked = SelectionTextForms::blackoutMasked(selection);
    const AttributedText &base = masked ? *masked : selection;
    const std::optional<AttributedText> flattened =
        SelectionTextForms::flattenRatingsAndTallies(base, sources.ratings);
    const AttributedText &publicText = flattened ? *flattened : base;

    writerWritePublic(data, publicText);
    if (audience == ClipboardAudience::Primary)
        return;

    writerWriteChipFiles(data, publicText, sources);
    data.setData(ClipboardFormats::flatRTFD, writerFlatRtfd(publicText));
    // This form is made from selection and not from masked, so our own paste gets the redacted
    // characters back; hence the concealing markers beside it.
    if (masked) {
        data.setData(ClipboardFormats::redactedRichText,
                     writerFlatRtfd(SelectionTextForms::withRedactionShownBlack(selection)));
        writerWriteConcealedMarkers(data);
    }
    // The form below takes base and not publicText, since ratings and tallies are still markers in
    // it. The anchors have to be written first, because their presence alone is enough to call for
    // it.
    const bool anchored = writerWriteReminderAnchors(data, selection);
    // Our ordinary paste takes back only what it finds under one of its own forms.
    if (flattened || anchored || writerHoldsCarriedRecords(base))
        data.setData(ClipboardFormats::inlineObjectsRichText, writerFlatRtfd(base));
    writerWriteFootnoteBundle(data, selection, masked, sources);
    writerWriteHeadingRuns(data, selection);
}

} // namespace SelectionClipboardWriter
