/*
 * Holds the footnote list and carries out the operations that create, edit, copy, insert and
 * remove footnotes. Each builds a changed copy of the list and hands it to replaceFootnotes, which
 * passes it to m_changes; only setFootnotes assigns the list directly. Markers are looked up in
 * the document when needed, and their order decides where a marked footnote goes in the list.
 */
#include "editor/footnotes/FootnoteController.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineItemText.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QTextDocument>

namespace {

const QString insertFootnoteName = QStringLiteral("Insert Footnote");

InlineFootnote newFootnote(const QUuid &id, const QString &text = {})
{
    return InlineFootnote{id, text, Date::now(), std::nullopt, {}};
}

FootnoteController::List without(const FootnoteController::List &footnotes,
                                  const QSet<QUuid> &ids)
{
    FootnoteController::List kept;
    for (const InlineFootnote &footnote : footnotes) {
        if (!ids.contains(footnote.id))
            kept.append(footnote);
    }
    return kept;
}

// Counts graphemes rather than code units, so a character made of several units is kept or dropped
// whole. A text of 1,000 is untouched; one of 1,001 loses its last.
QString cappedText(const QString &text)
{
    return TextCharacters::graphemeCount(text) > FootnoteController::maximumTextLength
               ? TextCharacters::leadingGraphemes(text, FootnoteController::maximumTextLength)
               : text;
}

} // namespace

// m_changes is declared after the list and the callback, so both exist by the time it is built
// from them.
FootnoteController::FootnoteController(MirvoTextView &view)
    : m_view(view), m_changes(view, m_footnotes, onChange)
{}

FootnoteController::~FootnoteController() = default;

// Leaves the markers and the markerless set alone, so rebindMarkers has to follow for the text to
// match the new list.
void FootnoteController::setFootnotes(const List &footnotes)
{
    m_footnotes = footnotes;
}

void FootnoteController::replaceFootnotes(const List &footnotes)
{
    m_changes.replace(footnotes);
}

// Nothing anchors the new footnote yet. Until the caller has stored the id in an object, a run of
// reconcileWithText would drop it from the list.
QUuid FootnoteController::createFootnote()
{
    const InlineFootnote made = newFootnote(Identifier::make());
    NoteUndo &history = *m_view.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(history);
    replaceFootnotes(m_footnotes + List{made});
    NoteUndoRegistration::endGroup(history);
    return made.id;
}

std::optional<QString> FootnoteController::footnoteText(const QUuid &id) const
{
    for (const InlineFootnote &footnote : m_footnotes) {
        if (footnote.id == id)
            return footnote.text;
    }
    return std::nullopt;
}

void FootnoteController::setFootnoteText(const QUuid &id, const QString &text)
{
    const QString capped = cappedText(text);
    List changed = m_footnotes;
    for (InlineFootnote &footnote : changed) {
        if (footnote.id != id)
            continue;
        // Compared after capping, so text typed beyond the limit makes no change and no undo step.
        if (!assignIfChanged(footnote.text, capped))
            return;
        replaceFootnotes(changed);
        return;
    }
    // A footnote that reached its marker or object before its record (a paste) is adopted.
    if (const std::optional<Marker> marker = findMarker(id)) {
        // The number of earlier markers is the record's index, capped because other records may be
        // missing too. With markers at 4, 9 and 20 and this one at 20, before is 2; a list of one
        // footnote takes the record at index 1.
        const qsizetype before = countMarkers(TextRange{0, marker->position});
        changed.insert(std::min(before, changed.size()), newFootnote(id, capped));
        replaceFootnotes(changed);
    } else if (objectFootnoteIDs().contains(id)) {
        replaceFootnotes(changed + List{newFootnote(id, capped)});
    }
}

void FootnoteController::removeFootnote(const QUuid &id)
{
    const List kept = without(m_footnotes, {id});
    // An unknown id removes nothing, and returning here avoids an empty undo group.
    if (kept.size() == m_footnotes.size())
        return;
    NoteUndo &history = *m_view.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(history);
    replaceFootnotes(kept);
    NoteUndoRegistration::endGroup(history);
}

std::optional<QUuid> FootnoteController::duplicateFootnote(const std::optional<QUuid> &sourceID)
{
    const std::optional<QString> text = sourceID ? footnoteText(*sourceID) : std::nullopt;
    if (!text)
        return std::nullopt;
    const QUuid made = createFootnote();
    // The new footnote is already empty, so an empty source needs no second replacement.
    if (!text->isEmpty())
        setFootnoteText(made, *text);
    return made;
}

// Works out the new list while the marker positions still fit the selection, asks the text for
// permission, and only then changes list and text in one group.
std::optional<QUuid> FootnoteController::insertFootnoteAtSelection()
{
    const TextRange selection = m_view.selectedRange();
    QTextDocument &document = *m_view.document();
    // The marker takes the look of the spot, never another inline object's type or identity.
    const QTextCharFormat base =
        TextFormats::typingSanitized(m_view.typingAttributes().format(), {});
    const bool spaced = InlineItemText::needsLeadingSpace(document, selection);
    const InlineFootnote made = newFootnote(Identifier::make());
    // Markers at 3 and 10 with the selection at 7 give 1, which puts the new footnote between
    // theirs.
    const qsizetype before =
        countMarkers(TextRange{0, std::min(selection.location, m_view.textLength())});
    // Footnotes whose markers the selection covers go with the replaced text. Those markers lie at
    // or after the selection's start, so the index counted above still holds.
    List footnotes = without(m_footnotes, markerFootnoteIDs(selection));
    footnotes.insert(std::min(before, footnotes.size()), made);

    // Announces the marker and, when needed, the space before it. A refusal comes before the first
    // change.
    if (!m_view.shouldChangeText(selection, spaced ? 2 : 1))
        return std::nullopt;
    NoteUndo &history = *m_view.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(history);
    // The list gets the footnote before its marker enters the text, so the marker never names an
    // unknown footnote.
    replaceFootnotes(footnotes);
    const qsizetype after = InlineItemText::insertCharacter(document, selection, spaced, base,
                                                            AttachmentKind::Footnote, made.id);
    NoteUndoRegistration::setActionName(history, insertFootnoteName);
    NoteUndoRegistration::endGroup(history);
    m_view.setSelectedRange(TextRange{after, 0});
    return made.id;
}

QSet<QUuid> FootnoteController::markerFootnoteIDs(const TextRange &range) const
{
    QSet<QUuid> ids;
    // A bare caret covers no marker, so inserting at one removes no footnote.
    if (range.length <= 0)
        return ids;
    for (const Marker &marker : markers()) {
        if (marker.position >= range.location && marker.position < range.end())
            ids.insert(marker.id);
    }
    return ids;
}

// Nothing is kept between calls here, so the positions hold only until the next edit of the text.
QList<FootnoteController::Marker> FootnoteController::markers() const
{
    QList<Marker> found;
    for (const InlineItemText::Character &character :
         InlineItemText::characters(*m_view.document(), AttachmentKind::Footnote))
        found.append(Marker{character.position, character.id});
    return found;
}

std::optional<FootnoteController::Marker> FootnoteController::findMarker(const QUuid &id) const
{
    for (const Marker &marker : markers()) {
        if (marker.id == id)
            return marker;
    }
    return std::nullopt;
}

// The end of the range is exclusive; setFootnoteText relies on this to leave out the marker it
// counts up to.
qsizetype FootnoteController::countMarkers(const TextRange &range) const
{
    qsizetype count = 0;
    for (const Marker &marker : markers()) {
        if (marker.position >= range.location && marker.position < range.end())
            ++count;
    }
    return count;
}
