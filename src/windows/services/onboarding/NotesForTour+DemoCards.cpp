/*
 * Builds the Full Picture shown during onboarding, with demo cards around one of the user's own
 * notes, and turns a chosen demo card into a stored note. Presenting fills the colour map, making
 * a note reads it, and closing empties it, so a card has to be presented before it is chosen. The
 * ids of the notes that were made are kept apart, so that closing touches those notes and leaves
 * the user's own alone.
 */
#include "windows/services/onboarding/NotesForTour.h"

#include "model/fan/OnboardingDemoCards.h"
#include "model/previews/NotePreview.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NewNotes.h"

#include <QtCore/QPointer>
#include <utility>

namespace {

// Where the user's own note stands among the demo cards.
constexpr qsizetype onboardingRealCardIndex = 2;

} // namespace

void NotesForTour::presentOnboardingFullPicture()
{
    // The user's own card comes from the normal Full Picture list, so with no previews nothing is
    // presented and the maps of an earlier run stay as they were.
    const QList<NotePreview> previews = m_windows.room<FullPictureHost>().fullPictureCardList();
    if (previews.isEmpty())
        return;
    QList<NotePreview> cards = makeDemoNotePreviews();
    const QList<StickyColor> colors = OnboardingDemoCards::colors();
    onboardingDemoNoteColors.clear();
    // Cards and colours are paired by position, which holds because the cards were made by walking
    // the same colour list in the same order.
    for (qsizetype index = 0; index < cards.size(); ++index)
        onboardingDemoNoteColors.insert(cards.at(index).id, colors.at(index));
    onboardingDemoOpenedNoteIDs.clear();
    // Inserted only after the colour map is filled, so the real note has no demo colour and the
    // positions above stay aligned. Index 2 puts it after the second demo card, which needs at
    // least two of them.
    cards.insert(onboardingRealCardIndex, previews.first());
    // Dealt as given, and kept up by clicks beside it.
    m_windows.room<FullPictureHost>().presentFullPicture(cards, int(onboardingRealCardIndex), false,
                                                         false);
}

QList<NotePreview> NotesForTour::makeDemoNotePreviews() const
{
    const Date now = m_scheduler.clock().now();
    QList<NotePreview> cards;
    // One reading of the clock serves the whole set, so no card looks newer than another because
    // of when it was built.
    for (const StickyColor color : OnboardingDemoCards::colors())
        cards.append(OnboardingDemoCards::card(color, now));
    return cards;
}

bool NotesForTour::makeOnboardingDemoNote(const QUuid &noteID)
{
    if (m_windows.room<NewNotes>().atNoteLimit()) {
        const QPointer<NotesForTour> self(this);
        // Room made after the overview has gone makes no note nobody sees.
        m_windows.room<NewNotes>().presentNoteLimitPrompt([self, noteID] {
            if (self && self->m_windows.room<FullPictureHost>().fullPictureController())
                self->m_windows.room<FullPictureHost>().selectFullPictureNote(noteID);
        });
        return false;
    }
    const AppPreferences &preferences = m_store.preferences();
    const Date now = m_scheduler.clock().now();
    NoteRecord record;
    record.schemaVersion = 1;
    record.id = noteID;
    // An id that was never dealt as a demo card gets the default value of the colour type here.
    record.color = onboardingDemoNoteColors.value(noteID);
    record.opacity = preferences.effectiveDefaultOpacity();
    record.textOpacity = preferences.effectiveDefaultTextOpacity();
    record.isTextOpacityLinked = preferences.isDefaultTextOpacityLinked;
    record.fontSize = preferences.defaultFontSize;
    record.fontStyle = preferences.defaultFontStyle;
    record.fontChoice = preferences.defaultFontChoice;
    record.isOpen = true;
    record.modifiedAt = now;
    record.contentEditedAt = now;
    record.lastViewedAt = now;
    record.frame = m_windows.nextNewNoteFrame();
    m_store.insertNote(std::move(record));
    // A store that takes no writes leaves the card stale.
    if (m_store.noteExists(noteID))
        onboardingDemoOpenedNoteIDs.insert(noteID);
    return true;
}

void NotesForTour::closeOnboardingDemoNotes()
{
    // The set is emptied before the first window closes, so the loop runs over its own copy and
    // anything called back meanwhile finds no demo notes left to close.
    const QSet<QUuid> opened = std::exchange(onboardingDemoOpenedNoteIDs, {});
    for (const QUuid &noteID : opened) {
        if (m_windows.window(noteID))
            m_windows.closeNote(noteID, true, true);
    }
    onboardingDemoNoteColors.clear();
}
