/*
 * Connects the view to its preview refresh: callbacks give it the section's notes and stamps,
 * store signals ask for passes, and the view's events are passed on. buildPreviewRefresh must run
 * first, since the other methods use the object unchecked.
 */
#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "model/library/LibraryNotes.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/LibraryStoreFeed.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

void LibraryView::buildPreviewRefresh()
{
    NoteStore &store = m_services.libraryStore();
    LibraryPreviewRefresh::Host host;
    host.isShowingCards = [this] {
        return m_state.isWindowVisible && m_state.effectiveViewMode() == LibraryViewMode::cards;
    };
    host.sectionNotes = [this, &store] {
        return libraryNotes(m_state.section, LibraryStoreFeed::noteSource(store),
                            m_services.libraryScheduler().clock().now(), m_recents);
    };
    // Unlike isShowingCards, this does not ask whether the window shows: while it is hidden a
    // change is still noted as seen, and schedule then cancels instead of queueing.
    host.currentStamps = [this, &store] {
        // Away from the cards no stamp is looked at, so nothing is scheduled for a change.
        QList<CardPreviewRefreshStamp> stamps;
        if (m_state.effectiveViewMode() != LibraryViewMode::cards)
            return stamps;
        const AppPreferences &preferences = store.preferences();
        const QList<NoteRecord> &notes = store.notes();
        stamps.reserve(notes.size());
        for (const NoteRecord &note : notes)
            stamps.append(LibraryViewState::cardPreviewRefreshStamp(note, preferences));
        return stamps;
    };
    host.previewsChanged = [this] {
        Q_EMIT changed();
    };
    m_previewRefresh = std::make_unique<LibraryPreviewRefresh>(m_services, this, std::move(host),
                                                               m_state.cardPreviewStampsByID);
    const auto notesMayHaveChanged = [this] {
        m_previewRefresh->notesMayHaveChanged();
    };
    // A stamp is made from the note and the preferences, so a change of either can alter it.
    // Connected after the object exists, because the handler uses it.
    connect(&store, &NoteStore::notesChanged, this, notesMayHaveChanged);
    connect(&store, &NoteStore::preferencesChanged, this, notesMayHaveChanged);
    m_services.libraryObserveUnlockedNotes(this, [this] { unlockedNotesDidChange(); });
}

void LibraryView::contentDidAppear()
{
    // Stale previews go first, so the cards do not appear with them. When none is missing, or
    // motion is reduced, the notes show at once; otherwise they fade in on a posted turn.
    const bool ready = m_previewRefresh->keepValidPreviews();
    m_notesAreVisible = ready || AccessibilitySettings::reduceMotion();
    m_previewRefresh->schedule(true);
    if (m_notesAreVisible)
        return;
    Q_EMIT changed();
    m_services.libraryScheduler().post(this, [this] {
        // Another appearance may have shown the notes before this turn came; then there is no
        // fade.
        if (m_notesAreVisible)
            return;
        m_notesAreVisible = true;
        Q_EMIT notesFadeIn();
    });
}

void LibraryView::cardObjectControlDidRun()
{
    m_previewRefresh->schedule(true);
}

void LibraryView::unlockedNotesDidChange()
{
    m_previewRefresh->unlockedNotesDidChange();
}

void LibraryView::forgetCardPreviews()
{
    m_previewRefresh->forgetAll();
}
