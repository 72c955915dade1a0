/*
 * Builds the rows of the destination list, moves the highlight through them and turns the chosen
 * destination into a note, a title and accent colours. Rows are computed afresh from the store on
 * each call, so the highlight is kept as a note ID and turned back into an index when needed; an
 * empty ID stands for the new-note row at the end. The highlight and the destination are separate
 * state: moving the highlight leaves the destination alone until chooseDestination() sets it.
 * Accessibility and the implicit destination are decided by the same helpers that submit() uses.
 */
#include "capture/jotbar/JotBarViewModel.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/library/LibraryRelativeDateText.h"
#include "model/note/NoteTitles.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Clock.h"
#include "store/NoteStore.h"
#include "windows/services/JotSubmissionManaging.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Drops one leading '#', so "#A1B2C3" becomes "A1B2C3" and text without it passes unchanged. Each
// row colour goes through here and so has one form, whichever source it came from.
QString digitsOnly(QString hex)
{
    return hex.startsWith(u'#') ? hex.mid(1) : hex;
}

QString newNoteTitle()
{
    return QCoreApplication::translate("JotBar", "New note");
}

// A valid custom colour wins in light and dark alike. A palette colour with no dark paper falls
// through to its header colour even in dark mode.
QString rowColorHex(const NoteRecord &note)
{
    if (const std::optional<QString> custom = note.validCustomColorHex())
        return digitsOnly(NoteTheme::fromCustomHex(*custom).headerHex);
    if (appIsInDarkMode()) {
        if (const std::optional<QString> dark = StickyPalette::darkPaperHex(note.color))
            return digitsOnly(*dark);
    }
    return digitsOnly(StickyPalette::headerHex(note.color));
}

// The new-note row takes a text or accent colour, where note rows take a header or paper colour.
// An explicit default text colour outranks the text colour derived from a custom default colour,
// and dark mode is read from the preferences passed in.
QString newNoteRowColorHex(const AppPreferences &preferences)
{
    if (const std::optional<QString> text = preferences.validCustomDefaultTextColorHex())
        return digitsOnly(*text);
    if (const std::optional<QString> custom = preferences.validCustomDefaultColorHex())
        return digitsOnly(NoteTheme::fromCustomHex(*custom).textHex);
    if (preferences.isDarkMode) {
        if (const std::optional<QString> accent =
                StickyPalette::darkAccentHex(preferences.defaultColor))
            return digitsOnly(*accent);
    }
    return digitsOnly(StickyPalette::textHex(preferences.defaultColor));
}

// A title from the precomputed map wins. Without one, the note's own trimmed title is used, in its
// localized form if it is an untitled name, and a blank title leaves the choice to displayTitle().
QString rowTitle(const NoteRecord &note, const QHash<QUuid, QString> &titles)
{
    const auto numbered = titles.constFind(note.id);
    if (numbered != titles.cend())
        return *numbered;
    const QString trimmed = note.title.trimmed();
    if (!trimmed.isEmpty())
        return NoteTitles::localizedUntitled(trimmed).value_or(trimmed);
    return note.displayTitle();
}

} // namespace

// The first match wins, so a pinned note that is also open reads "Currently open". The edit date
// appears only when nothing else applies.
QString JotBarViewModel::destinationMeta(const NoteRecord &note)
{
    if (note.id == m_lastJotDestinationID)
        return QCoreApplication::translate("JotBar", "Last used");
    if (m_windows && m_windows->hasVisibleWindow(note.id))
        return QCoreApplication::translate("JotBar", "Currently open");
    if (note.isPinned)
        return QCoreApplication::translate("JotBar", "Favorite");
    return QCoreApplication::translate("JotBar", "Edited %1")
        .arg(libraryRelativeDateText(note.modifiedAt, m_clock.now()));
}

QList<JotBarViewModel::DestinationRow> JotBarViewModel::destinationRows()
{
    // Read on every key press while the list is open: each note's last view is looked up once.
    struct Candidate
    {
        // Points at the store's record to spare copies while sorting, so the store's list must not
        // change before the notes are copied out below.
        const NoteRecord *note;
        Date viewed;
    };
    std::vector<Candidate> candidates;
    for (const NoteRecord &note : m_store.notes()) {
        if (isDestinationAccessible(note))
            candidates.push_back({&note, m_store.lastViewedAt(note.id)});
    }
    // The last jot's note first, then the latest viewed; the identifiers' text breaks ties.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const Candidate &a, const Candidate &b) {
                         // When no jot has been sent yet the stored ID is empty, both sides
                         // compare false and the view time decides.
                         const bool aLast = a.note->id == m_lastJotDestinationID;
                         const bool bLast = b.note->id == m_lastJotDestinationID;
                         if (aLast != bLast)
                             return aLast;
                         if (a.viewed != b.viewed)
                             return a.viewed > b.viewed;
                         return a.note->id.toString() < b.note->id.toString();
                     });
    // The title lookup takes a list of records, so the notes are copied in sorted order. It sees
    // only accessible notes, and the rows keep this order.
    QList<NoteRecord> notes;
    notes.reserve(qsizetype(candidates.size()));
    for (const Candidate &candidate : candidates)
        notes.append(*candidate.note);
    const QHash<QUuid, QString> titles = NoteRecord::displayTitlesByID(notes);
    QList<DestinationRow> rows;
    rows.reserve(notes.size() + 1);
    for (const NoteRecord &note : std::as_const(notes))
        rows.append({note.id, rowTitle(note, titles), rowColorHex(note), destinationMeta(note),
                     note.isPinned});
    // Added even when no note is accessible, so the list has at least one row. The empty ID marks
    // it, and highlightCurrentDestination() counts on its being last.
    rows.append({std::nullopt, newNoteTitle(), newNoteRowColorHex(m_store.preferences()),
                 QCoreApplication::translate("JotBar", "Fresh capture"), false});
    return rows;
}

bool JotBarViewModel::isCurrentDestination(const DestinationRow &row)
{
    switch (m_destination.kind) {
    case Destination::Kind::existing:
        return row.id == m_destination.noteID;
    case Destination::Kind::newNote:
        return !row.id;
    case Destination::Kind::implicit:
        // The check on row.id matters: with no implicit note both sides would be empty and the
        // new-note row would match. As it stands no row matches then, and
        // highlightCurrentDestination() ends on the last row.
        return row.id && row.id == implicitDestinationNoteID();
    }
    return false;
}

int JotBarViewModel::highlightedDestinationIndex()
{
    const QList<DestinationRow> rows = destinationRows();
    // An empty selected ID finds the new-note row. An ID whose note has been deleted or locked
    // since is not found, and the highlight falls back to row 0.
    const auto found = std::ranges::find(rows, m_selectedDestinationRowID, &DestinationRow::id);
    return found == rows.cend() ? 0 : int(found - rows.cbegin());
}

void JotBarViewModel::highlightDestinationRow(int index)
{
    const QList<DestinationRow> rows = destinationRows();
    if (rows.isEmpty())
        return;
    // Out-of-range indexes are pulled to the ends: with 4 rows, -1 gives row 0 and 9 gives row 3.
    // Storing the ID keeps the highlight on the same note if the order changes later.
    m_selectedDestinationRowID = rows.at(std::clamp(index, 0, int(rows.size()) - 1)).id;
    Q_EMIT changed();
}

void JotBarViewModel::highlightCurrentDestination()
{
    const QList<DestinationRow> rows = destinationRows();
    // Starts on the new-note row, which stays the target when no row is the current destination.
    int target = int(rows.size()) - 1;
    for (int i = 0; i < rows.size(); ++i) {
        if (isCurrentDestination(rows.at(i))) {
            target = i;
            break;
        }
    }
    highlightDestinationRow(target);
    // highlightDestinationRow() has already signalled by now, so changed() is emitted again for
    // listeners to see the new generation.
    ++m_destinationScrollGeneration;
    Q_EMIT changed();
}

// Moving up past the first row closes the list, while moving down past the end stays on the last
// row. With 4 rows, row 0 and -1 give -1 and close; row 3 and +1 give 4, cut back to 3.
void JotBarViewModel::moveDestinationHighlight(int delta)
{
    const QList<DestinationRow> rows = destinationRows();
    if (rows.isEmpty())
        return;
    const int target = highlightedDestinationIndex() + delta;
    if (target < 0) {
        setOpenSurface(Surface::none);
        return;
    }
    highlightDestinationRow(std::min(target, int(rows.size()) - 1));
    ++m_destinationScrollGeneration;
    Q_EMIT changed();
}

void JotBarViewModel::chooseDestination(const std::optional<QUuid> &noteID)
{
    m_destination = noteID ? Destination::existing(*noteID) : Destination::newNote();
    // Set directly so that the choice and the closed list reach listeners in one changed().
    m_openSurface = Surface::none;
    Q_EMIT changed();
}

// An empty result means a new note, or a chosen note the store no longer has; destinationTitle()
// and accentSourceHexes() then use the new-note title and default colours.
std::optional<NoteRecord> JotBarViewModel::destinationNote()
{
    switch (m_destination.kind) {
    case Destination::Kind::existing:
        return m_store.noteByID(m_destination.noteID);
    case Destination::Kind::implicit:
        if (const std::optional<QUuid> implicit = implicitDestinationNoteID())
            return m_store.noteByID(*implicit);
        return std::nullopt;
    case Destination::Kind::newNote:
        return std::nullopt;
    }
    return std::nullopt;
}

QString JotBarViewModel::destinationTitle()
{
    const std::optional<NoteRecord> note = destinationNote();
    return note ? note->displayTitle() : newNoteTitle();
}

// The order is top, bottom, then border or accent. Dark paper is one flat colour, so it fills both
// top and bottom, and also the third place when the palette has no dark header.
std::array<QString, 3> JotBarViewModel::noteAccentSourceHexes(const NoteRecord &note)
{
    if (const std::optional<QString> custom = note.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(*custom);
        return {theme.topHex, theme.bottomHex, theme.borderHex};
    }
    if (appIsInDarkMode()) {
        if (const std::optional<QString> paper = StickyPalette::darkPaperHex(note.color))
            return {*paper, *paper, StickyPalette::darkHeaderHex(note.color).value_or(*paper)};
    }
    return {StickyPalette::topHex(note.color), StickyPalette::bottomHex(note.color),
            StickyPalette::accentHex(note.color)};
}

std::array<QString, 3> JotBarViewModel::accentSourceHexes()
{
    if (const std::optional<NoteRecord> note = destinationNote())
        return noteAccentSourceHexes(*note);
    // With no destination note the colours come from the defaults for new notes, in the same order
    // as noteAccentSourceHexes(), except that dark paper fills all three places.
    const AppPreferences &preferences = m_store.preferences();
    if (const std::optional<QString> custom = preferences.validCustomDefaultColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(*custom);
        return {theme.topHex, theme.bottomHex, theme.borderHex};
    }
    if (preferences.isDarkMode) {
        if (const std::optional<QString> paper = StickyPalette::darkPaperHex(preferences.defaultColor))
            return {*paper, *paper, *paper};
    }
    return {StickyPalette::topHex(preferences.defaultColor),
            StickyPalette::bottomHex(preferences.defaultColor),
            StickyPalette::accentHex(preferences.defaultColor)};
}
