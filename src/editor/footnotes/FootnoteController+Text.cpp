/*
 * Keeps the footnote list and the marker characters in agreement, in both directions. After an
 * edit the text leads: reconcileWithText prunes and reorders the list. When a note is applied or
 * loaded the list leads: rebindMarkers and restoreMarkers write ids into the text through
 * bindMarkers. The set of markerless ids links the two: restoreMarkers fills it, rebindMarkers
 * holds no place for those footnotes unless a marker names them, and reconcileWithText keeps them
 * as unplaced instead of dropping them.
 */
#include "editor/footnotes/FootnoteController.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemText.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>

namespace {

// A place that is to carry a marker: an object character that is a marker, or that still
// carries a footnote id of a marker whose object was lost.
struct MarkerSlot
{
    qsizetype position = 0;
    std::optional<QUuid> markerID; // set when the place is a marker
};

QList<MarkerSlot> markerSlots(const QTextDocument &document)
{
    QList<MarkerSlot> slots;
    const int footnoteType = AttachmentKinds::objectType(AttachmentKind::Footnote);
    // Spares the walk over every fragment when no character format in the document can match.
    if (!TextFormats::mayHoldCharFormat(document, [footnoteType](const QTextCharFormat &format) {
            return format.objectType() == footnoteType ||
                   TextFormats::has(format, TextAttribute::FootnoteId);
        }))
        return slots;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() != footnoteType &&
                !TextFormats::has(format, TextAttribute::FootnoteId))
                continue;
            const std::optional<QUuid> id = InlineItemText::itemID(format, AttachmentKind::Footnote);
            const QString text = fragment.text();
            // Neighbouring characters of equal format share one fragment, so a fragment can hold
            // several slots. Ordinary characters that carry a footnote id are passed over.
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i) == QChar::ObjectReplacementCharacter)
                    slots.append(MarkerSlot{fragment.position() + i, id});
            }
        }
    }
    return slots;
}

} // namespace

void FootnoteController::reconcileWithText()
{
    if (m_footnotes.isEmpty())
        return;
    // Each footnote's place in marker order. Markers A, B, A give B the ordinal 1 and A the
    // ordinal 2, so B sorts first.
    QHash<QUuid, qsizetype> ordinal;
    const QList<Marker> found = markers();
    for (qsizetype k = 0; k < found.size(); ++k)
        ordinal.insert(found.at(k).id, k); // a later marker of the same id wins
    const QSet<QUuid> objects = objectFootnoteIDs();

    List unplaced;
    QSet<QUuid> keep;
    for (const InlineFootnote &footnote : std::as_const(m_footnotes)) {
        // Only these footnotes may stay without an anchor. Once a marker or an object names one,
        // it is left to the second loop like any other.
        const bool lostSinceLoad =
            footnote.isUnplaced.value_or(false) || m_markerlessSinceLoad.contains(footnote.id);
        if (!lostSinceLoad || ordinal.contains(footnote.id) || objects.contains(footnote.id))
            continue;
        InlineFootnote flagged = footnote;
        flagged.isUnplaced = true;
        unplaced.append(flagged);
        keep.insert(footnote.id);
    }
    // From here the set holds just the footnotes kept without an anchor, including those that
    // arrived already flagged unplaced.
    m_markerlessSinceLoad = keep;

    List placed;
    List objectOnly;
    for (const InlineFootnote &footnote : std::as_const(m_footnotes)) {
        if (keep.contains(footnote.id))
            continue;
        // A footnote that fits neither branch lands in no list and so is removed. With A, B, C, D
        // in the list, markers in the order B, A and an object naming D, the result is B, A, D.
        if (ordinal.contains(footnote.id))
            placed.append(footnote);
        else if (objects.contains(footnote.id))
            objectOnly.append(footnote);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [&ordinal](const InlineFootnote &a, const InlineFootnote &b) {
                         return ordinal.value(a.id) < ordinal.value(b.id);
                     });
    const List reconciled = placed + objectOnly + unplaced;
    // Typing that moves or removes no marker ends here, without an undo step or a report.
    if (reconciled != m_footnotes)
        replaceFootnotes(reconciled);
}

void FootnoteController::rebindMarkers()
{
    const QList<MarkerSlot> slots = markerSlots(*m_view.document());
    if (slots.isEmpty())
        return;
    QSet<QUuid> marked;
    for (const MarkerSlot &slot : slots) {
        if (slot.markerID)
            marked.insert(*slot.markerID);
    }
    // A footnote a live marker names keeps its marker, even one flagged unplaced earlier:
    // skipping it would hand its marker to the next footnote.
    const QSet<QUuid> objects = objectFootnoteIDs();
    QList<QUuid> candidates;
    for (const InlineFootnote &footnote : std::as_const(m_footnotes)) {
        const bool anchoredElsewhere = objects.contains(footnote.id) ||
                                       m_markerlessSinceLoad.contains(footnote.id) ||
                                       footnote.isUnplaced.value_or(false);
        // A footnote with no marker and no other excuse is a candidate too: it should have a
        // marker, and a slot may be waiting for its id.
        if (marked.contains(footnote.id) || !anchoredElsewhere)
            candidates.append(footnote.id);
    }
    QList<qsizetype> positions;
    QList<QUuid> ids;
    // Pairs by order alone. Slots naming X, B, C against candidates A, B, C rewrite only the
    // first; whatever exceeds the shorter list is left as it is.
    for (qsizetype k = 0; k < std::min(slots.size(), candidates.size()); ++k) {
        if (slots.at(k).markerID == candidates.at(k))
            continue;
        positions.append(slots.at(k).position);
        ids.append(candidates.at(k));
    }
    bindMarkers(positions, ids);
}

QList<QUuid> FootnoteController::unanchoredFootnoteIDs() const
{
    QList<QUuid> unanchored;
    if (m_footnotes.isEmpty())
        return unanchored;
    QSet<QUuid> anchored = objectFootnoteIDs();
    for (const Marker &marker : markers())
        anchored.insert(marker.id);
    for (const InlineFootnote &footnote : m_footnotes) {
        if (!footnote.isUnplaced.value_or(false) && !anchored.contains(footnote.id))
            unanchored.append(footnote.id);
    }
    return unanchored;
}

void FootnoteController::restoreMarkers(const QList<QUuid> &ids, const QList<qsizetype> &slots)
{
    // With unequal counts nothing tells which footnote belongs to which slot, so none is bound.
    // Two ids against three slots leave the text alone and remember both ids; no ids at all empty
    // the set.
    if (ids.isEmpty() || ids.size() != slots.size()) {
        m_markerlessSinceLoad = QSet<QUuid>(ids.cbegin(), ids.cend());
        return;
    }
    m_markerlessSinceLoad.clear();
    bindMarkers(slots, ids);
}

// The two lists run in parallel, so ids must be at least as long as positions. The text keeps its
// length, and positions stay valid throughout the loop.
void FootnoteController::bindMarkers(const QList<qsizetype> &positions, const QList<QUuid> &ids)
{
    const int type = AttachmentKinds::objectType(AttachmentKind::Footnote);
    QTextDocument &document = *m_view.document();
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const QString id = Identifier::text(ids.at(k));
        // A repair of what was read, not an edit: it enters neither the history nor the
        // note's changes.
        m_view.restyleQuietly(TextRange{positions.at(k), 1}, [type, &id](QTextCharFormat &format) {
            format.setObjectType(type);
            // A placeholder may still carry an attachment id, which would leave the character
            // naming two things at once.
            format.clearProperty(TextAttributeRegistry::attachmentIdProperty());
            TextFormats::set(format, TextAttribute::FootnoteId, id);
        });
        // The object type decides which handler measures and draws the character, so its place has
        // to be laid out again.
        document.markContentsDirty(int(positions.at(k)), 1);
    }
}
