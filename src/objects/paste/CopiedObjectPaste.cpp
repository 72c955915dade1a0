/*
 * Turns an object copied to the clipboard back into a new floating object of the note. A table
 * pairs each clipboard format with the function that pastes it, and paste walks that table in
 * order until an entry yields an id. A paster decodes the JSON record, gives the copy an identity
 * of its own, asks PastedObjectPlacement for a body corner and appends the result under the
 * entry's action name. Checklists and link previews have pasters of their own: the first carries
 * item footnotes over, the second may have to load metadata again.
 */
#include "editor/paste/CopiedObjectPaste.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ObjectFootnoteClipboard.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingRecordPlacement.h"
#include "objects/paste/PastedObjectPlacement.h"
#include "objects/references/links/LinkPreviewHosting.h"

#include <QtCore/QMimeData>
#include <algorithm>
#include <cmath>

namespace {

// A copy pasted where its original is lands this far right and down of it.
constexpr double copiedObjectOffset = 24;
// The frame a kind whose record holds no size of its own is looked for with: a small card.
constexpr Size copiedObjectDefaultSize{220, 64};
// Longer sides are cut to this for the search only: a record 5,000,000 wide is searched for as
// 1,000,000 wide and keeps its own width.
constexpr double copiedObjectLargestSide = 1'000'000;

// Makes a decoded side usable for the search. NaN, infinity and anything below 1 give the
// fallback, so with a fallback of 220 a side of 0.5 becomes 220 while 300 stays 300. Without the
// isfinite test an infinite side would pass as the largest side.
double copiedObjectSide(double side, double fallback)
{
    return std::isfinite(side) && side >= 1 ? std::min(side, copiedObjectLargestSide) : fallback;
}

// An unset side counts as no size. With this overload copiedObjectSize can pass plain and optional
// fields alike.
double copiedObjectSide(const std::optional<double> &side, double fallback)
{
    return side ? copiedObjectSide(*side, fallback) : fallback;
}

// The size the free-spot search looks for: the record's own where it has one.
template<class Record> Size copiedObjectSize(const Record &record)
{
    const Size fallback = copiedObjectDefaultSize;
    // The branches are tried in order at compile time, so manualHeight wins for a record that has
    // a height as well. The test for widthPoints alone has to stay after the one for the pair, or
    // records with both would lose their height.
    if constexpr (requires { record.manualHeight; }) {
        return {copiedObjectSide(record.width, fallback.width),
                copiedObjectSide(record.manualHeight, fallback.height)};
    } else if constexpr (requires {
                             record.width;
                             record.height;
                         }) {
        return {copiedObjectSide(record.width, fallback.width),
                copiedObjectSide(record.height, fallback.height)};
    } else if constexpr (requires {
                             record.widthPoints;
                             record.heightPoints;
                         }) {
        return {copiedObjectSide(record.widthPoints, fallback.width),
                copiedObjectSide(record.heightPoints, fallback.height)};
    } else if constexpr (requires { record.widthPoints; }) {
        // Only a width is known here, so the height is 1, the smallest side copiedObjectSide lets
        // through; bodyOrigin still adds the kind's inset around it.
        return {copiedObjectSide(record.widthPoints, fallback.width), 1};
    } else {
        return fallback;
    }
}

// The body corner the copy lands on when no free spot is left: next to its original.
template<class Record> Point copiedObjectFallback(const Record &record)
{
    double x = 0;
    // Some kinds hold x as an optional. An unset x counts as 0, which puts the fallback at 24.
    if constexpr (requires { record.x.has_value(); })
        x = record.x.value_or(0);
    else
        x = record.x;
    // A body at (100, 50) falls back to (124, 74), as far as the clamp allows.
    return {FieldRules::clampedCoordinate(x + copiedObjectOffset),
            FieldRules::clampedCoordinate(record.y + copiedObjectOffset)};
}

// Takes the record by value, so the decoded one stays untouched, and runs just those steps whose
// fields or methods the record type has.
template<class Record>
Record copiedObjectWithNewIdentity(Record record, FloatingObjectHost &host, const QMimeData &data,
                                   Date now)
{
    record.id = Identifier::make();
    // A mind map's ideas get new ids too, the tree kept, so two pastes share no idea.
    if constexpr (requires { record.duplicated(record.x, record.y, now); })
        record = record.duplicated(record.x, record.y, now);
    // This and the footnote come after duplicated, which replaces the whole record; set earlier,
    // they could be lost with the old value.
    if constexpr (requires { record.addedAt = now; })
        record.addedAt = now;
    // The copied footnote belongs to the source note; the copy gets one of its own.
    if constexpr (requires { record.footnoteID = std::optional<QUuid>(); })
        record.footnoteID = ObjectFootnoteClipboard::read(data, host.footnotes());
    // The id may come from duplicated and not from the line that set it above, so callers must
    // read it from the returned record.
    return record;
}

// The paster for kinds that need no extra step. Data that does not decode gives no id before the
// note is touched, which lets paste go on to the next format.
template<class Record>
std::optional<QUuid> pasteCopiedRecord(FloatingObjectHost &host, const QMimeData &data,
                                       QLatin1StringView format, const QString &actionName,
                                       Date now)
{
    const std::optional<Record> copied = ClipboardFormats::decodeJson<Record>(data.data(format));
    if (!copied)
        return std::nullopt;
    Record record = copiedObjectWithNewIdentity(*copied, host, data, now);
    // The fallback is worked out from the position the record came with, so this has to run before
    // placeAtViewOrigin gives it the new one.
    const Point body = PastedObjectPlacement::bodyOrigin<Record>(host, copiedObjectSize(record),
                                                                 copiedObjectFallback(record));
    placeAtViewOrigin(record, body, 0);
    // Appending copies the record into the list, so identity and position must be final by now.
    PastedObjectPlacement::append(host, record, actionName);
    return record.id;
}

// A checklist's items get new ids too, and the footnotes of the copied items come back on
// the items at the same positions.
std::optional<QUuid> pasteCopiedChecklist(FloatingObjectHost &host, const QMimeData &data,
                                          QLatin1StringView format, const QString &actionName, Date)
{
    // The unnamed Date parameter is there to fit CopiedObjectPaster; this paster has no use for
    // it.
    const auto copied = ClipboardFormats::decodeJson<FloatingChecklist>(data.data(format));
    if (!copied)
        return std::nullopt;
    const Point body = PastedObjectPlacement::bodyOrigin<FloatingChecklist>(
        host, copiedObjectSize(*copied), copiedObjectFallback(*copied));
    FloatingChecklist checklist = FloatingChecklist::pastedCopy(*copied, body.x, body.y);
    // Takes the decoded checklist next to the new one, because matching by position needs the
    // items of both.
    checklist = ObjectFootnoteClipboard::readItemFootnotes(data, *copied, std::move(checklist),
                                                           host.footnotes());
    // Overwrites whatever footnote id the copy holds, so that it does not point at the source
    // note's footnote.
    checklist.footnoteID = ObjectFootnoteClipboard::read(data, host.footnotes());
    PastedObjectPlacement::append(host, checklist, actionName);
    return checklist.id;
}

// A copied card still loading fetches its metadata again, without an undo step of its own.
std::optional<QUuid> pasteCopiedLinkPreview(FloatingObjectHost &host, const QMimeData &data,
                                            QLatin1StringView format, const QString &actionName,
                                            Date now)
{
    const std::optional<QUuid> id =
        pasteCopiedRecord<FloatingLinkPreview>(host, data, format, actionName, now);
    LinkPreviewHosting *links = LinkPreviewHosting::of(host);
    // The state is read from the card now in the note, so the lookup has to follow the paste. The
    // pointer stays null when nothing was pasted or the host has no link hosting.
    const FloatingLinkPreview *card = id && links ? links->record(*id) : nullptr;
    if (card && card->metadataState == FloatingLinkPreviewMetadataState::loading)
        links->refreshMetadata(*id, false);
    // The card is in the note by now, so its id is returned whether or not a refresh was started.
    return id;
}

using CopiedObjectPaster = std::optional<QUuid> (*)(FloatingObjectHost &, const QMimeData &,
                                                    QLatin1StringView, const QString &, Date);

// One row of the table below. The format serves both to test whether the data holds this kind and
// to fetch its bytes.
struct CopiedObjectFormat
{
    QLatin1StringView format;
    CopiedObjectPaster paste;
    // Names the undo step. paste converts it with fromLatin1, so it has to stay within Latin-1.
    const char *actionName;
};

// The kinds that validate Paste first, in their order, then the cards.
const CopiedObjectFormat copiedObjectFormats[] = {
    {ClipboardFormats::floatingTextBox, pasteCopiedRecord<FloatingTextBox>, "Paste Text Box"},
    {ClipboardFormats::floatingCodeBlock, pasteCopiedRecord<FloatingCodeBlock>, "Paste Code Block"},
    {ClipboardFormats::floatingNoteReference, pasteCopiedRecord<FloatingNoteReference>,
     "Paste Note Embed"},
    {ClipboardFormats::floatingFolderShortcut, pasteCopiedRecord<FloatingFolderShortcut>,
     "Paste Folder Embed"},
    {ClipboardFormats::floatingLinkPreview, pasteCopiedLinkPreview, "Paste Link"},
    {ClipboardFormats::floatingContactCard, pasteCopiedRecord<FloatingContactCard>,
     "Paste Contact"},
    {ClipboardFormats::floatingDivider, pasteCopiedRecord<FloatingDivider>, "Paste Divider"},
    {ClipboardFormats::floatingShape, pasteCopiedRecord<FloatingShape>, "Paste Shape"},
    {ClipboardFormats::floatingChecklist, pasteCopiedChecklist, "Paste Checklist"},
    {ClipboardFormats::floatingTable, pasteCopiedRecord<FloatingTable>, "Paste Table"},
    {ClipboardFormats::floatingClicker, pasteCopiedRecord<FloatingClicker>, "Paste Clicker"},
    {ClipboardFormats::floatingCountdown, pasteCopiedRecord<FloatingCountdown>, "Paste Countdown"},
    {ClipboardFormats::floatingShortcut, pasteCopiedRecord<FloatingShortcut>, "Paste Shortcut"},
    {ClipboardFormats::floatingProgress, pasteCopiedRecord<FloatingProgress>, "Paste Progress"},
    {ClipboardFormats::floatingMindMap, pasteCopiedRecord<FloatingMindMap>, "Paste Mind Map"},
    {ClipboardFormats::floatingFocusTimer, pasteCopiedRecord<FloatingFocusTimer>, "Paste Timer"},
};

} // namespace

namespace CopiedObjectPaste {

// Built from the table on the first call and then kept, so the formats reported here cannot drift
// from those paste handles, and the reference stays valid between calls.
const QList<QLatin1StringView> &formats()
{
    static const QList<QLatin1StringView> names = [] {
        QList<QLatin1StringView> list;
        for (const CopiedObjectFormat &entry : copiedObjectFormats)
            list.append(entry.format);
        return list;
    }();
    return names;
}

std::optional<QUuid> paste(FloatingObjectHost &host, const QMimeData &data, Date now)
{
    for (const CopiedObjectFormat &entry : copiedObjectFormats) {
        if (!data.hasFormat(entry.format))
            continue;
        // A format that is present but does not decode does not end the search: with an unreadable
        // table record and a good clicker record, the clicker is pasted. If the data holds several
        // readable kinds, the earliest row wins.
        if (auto id =
                entry.paste(host, data, entry.format, QString::fromLatin1(entry.actionName), now))
            return id;
    }
    return std::nullopt;
}

} // namespace CopiedObjectPaste
