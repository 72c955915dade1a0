/*
 * Wires the control bar and the empty-state card to the view, and brings both up to date from the
 * state. Input from the bar changes the search text, the selection or the view's own search
 * fields, or goes on to the owner's callbacks. The view keeps whether search is expanded and a
 * focus request number, so a handler changes these first and then calls updateControlBar(), which
 * pushes everything to the bar in one pass. The empty-state card shares the bar's search clearing
 * and note creation.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FanPanelDrag.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/bar/FanCircleActionButton.h"
#include "library/fullpicture/bar/FanCircleActionMenu.h"
#include "library/fullpicture/bar/FanExpandableSearchControl.h"
#include "library/fullpicture/bar/FanMenuAction.h"
#include "library/fullpicture/bar/FullPicturePageControls.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "library/fullpicture/view/FanFolderPill.h"
#include "platform/input/CursorStack.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QPushButton>

// Call once per bar: the handlers held as members would merely be replaced, but each connect()
// with a lambda would add a second connection, so one click would act twice. The bar's signals use
// m_barConnections as their context and end with it; the card's and the state's end with the view.
void FullPictureView::connectControlBar()
{
    FanControlBar &bar = *m_controlBar;
    connect(&bar, &FanControlBar::hoverChanged, &m_barConnections,
            [this](bool hovering) { barHoverChanged(hovering); });
    connect(&bar, &FanControlBar::controlFramesChanged, &m_barConnections,
            [this] { updateControlFrames(); });
    connect(&bar.folderPill(), &QAbstractButton::clicked, &m_barConnections,
            [this] { showFolderMenu(); });
    bar.pageControls().onPrev = [this] {
        stepSelection(-1, true);
    };
    bar.pageControls().onNext = [this] {
        stepSelection(1, true);
    };
    // Captures only the view, so the bar's button and the empty card's button can share it, and
    // looks the callback up at the click, so one set later still counts.
    const auto createNote = [this] {
        if (m_callbacks.onCreateNote)
            m_callbacks.onCreateNote();
    };
    bar.newNoteButton().setAction(createNote);

    FanExpandableSearchControl &search = bar.searchControl();
    search.onTextChange = [this](const QString &text) {
        m_state.setSearchText(text);
    };
    search.onExpand = [this] {
        expandSearch();
    };
    search.onClear = [this] {
        clearSearchKeepingFocus();
    };
    search.onClose = [this] {
        closeSearch();
    };
    search.onSubmit = [this] {
        submitSearch();
    };
    search.onNavigate = [this](int delta) {
        stepSelection(delta, true);
    };

    connect(&m_emptyStateCard->clearSearchButton(), &QPushButton::clicked, this,
            &FullPictureView::clearSearch);
    connect(&m_emptyStateCard->newNoteButton(), &QPushButton::clicked, this, createNote);

    // Nothing else reacts to the Spring being switched; only the close button shows it.
    connect(&m_state, &FullPictureState::springEnabledChanged, this,
            &FullPictureView::updateControlBar);
    // Fills the frames now rather than waiting for the bar's next controlFramesChanged.
    updateControlFrames();
}

// Both frames are in the view's coordinates. mapTo() needs the view to be an ancestor of the
// control, so the bar must sit inside this view.
void FullPictureView::updateControlFrames()
{
    const auto frameInView = [this](const QWidget &control) {
        return QRectF(control.rect()).translated(control.mapTo(this, QPoint(0, 0)));
    };
    m_fanSearchControlFrame = frameInView(m_controlBar->searchControl());
    m_folderPillFrame = frameInView(m_controlBar->folderPill());
}

// Collapsing needs both the Spring and a collapse callback; with the Spring on but no such
// callback, the view is dismissed instead.
void FullPictureView::closeOrCollapse(bool springEnabled)
{
    if (springEnabled && m_callbacks.onCollapse) {
        m_callbacks.onCollapse();
        return;
    }
    if (m_callbacks.onViewDismiss)
        m_callbacks.onViewDismiss();
}

void FullPictureView::barHoverChanged(bool hovering)
{
    if (hovering) {
        m_fanControlsCursor.hold(Qt::OpenHandCursor);
        return;
    }
    // A drag has taken the cursor over: it balances the stack itself.
    if (m_fanPanelDrag->cursorPushed())
        return;
    m_fanControlsCursor.release();
}

void FullPictureView::openFanSettings()
{
    // The window manager records the breadcrumb, stops the audio, hides the overview and opens
    // the preferences on the Full Picture tab.
    if (m_callbacks.onOpenFanSettings)
        m_callbacks.onOpenFanSettings();
}

// Rebuilt on each bar update, so the enabled flags follow the callbacks present at that time. Each
// action checks the view and then its callback again when it runs, as either may have changed
// since.
QList<FanMenuAction> FullPictureView::moreOptionsActions()
{
    // The menu runs its own event loop, in which the overview may close and take the view.
    const QPointer<FullPictureView> alive(this);
    FanMenuAction library{tr("Mirvo Library"), QStringLiteral("house"), std::nullopt, false,
                          [alive] {
                              if (alive && alive->m_callbacks.onOpenLibrary)
                                  alive->m_callbacks.onOpenLibrary();
                          }};
    library.isEnabled = bool(m_callbacks.onOpenLibrary);
    FanMenuAction openAll{tr("Open All"), QStringLiteral("rectangle.stack"), std::nullopt, false,
                          [alive] {
                              if (alive && alive->m_callbacks.onOpenAll)
                                  alive->m_callbacks.onOpenAll();
                          }};
    FanMenuAction settings{tr("Fan Settings…"), QStringLiteral("gearshape"), std::nullopt, false,
                           [alive] {
                               if (alive)
                                   alive->openFanSettings();
                           }};
    settings.isEnabled = bool(m_callbacks.onOpenFanSettings);
    return {library, openAll, settings};
}

void FullPictureView::expandSearch()
{
    m_fanSearchExpanded = true;
    // A counter rather than a flag: going from 4 to 5 and then to 6 keeps two requests apart even
    // when search is already expanded.
    ++m_fanSearchFocusRequest;
    updateControlBar();
}

// Leaves the expanded flag alone, so an open field stays open.
void FullPictureView::clearSearchKeepingFocus()
{
    m_state.setSearchText(QString());
    ++m_fanSearchFocusRequest;
    updateControlBar();
}

// Unlike clearing, this raises no focus request, as the keyboard is to leave the field.
void FullPictureView::closeSearch()
{
    m_state.setSearchText(QString());
    m_fanSearchExpanded = false;
    // Collapsing first: hiding the field would hand the keyboard on to the next control.
    updateControlBar();
    // The panel may be gone, and it may have no focused child; either way there is no focus to
    // clear.
    if (QWidget *panel = m_state.hostPanel) {
        if (QWidget *focused = panel->focusWidget())
            focused->clearFocus();
    }
}

void FullPictureView::submitSearch()
{
    // The check for an empty list must come before at(), which needs a valid index.
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (filtered.isEmpty() || !m_callbacks.onSelect)
        return;
    m_callbacks.onSelect(filtered.at(effectiveSelectedIndex()).id);
}

void FullPictureView::clearSearch()
{
    // The empty state's Clear Search does what the field's clear button does.
    clearSearchKeepingFocus();
}

void FullPictureView::updateControlBar()
{
    FanControlBar &bar = *m_controlBar;
    // The close button's choice is the one in force when the bar is brought up to date.
    const bool springEnabled = m_state.springEnabled();
    bar.setCloseCollapses(springEnabled);
    // The action is replaced on each update and holds the same value given to setCloseCollapses(),
    // so what a click does matches what the button was told to show.
    bar.closeButton().setAction([this, springEnabled] { closeOrCollapse(springEnabled); });
    bar.folderPill().setTitle(folderPillTitle());
    bar.pageControls().setPage(effectiveSelectedIndex(), int(m_state.filteredNotes().size()));
    FanExpandableSearchControl &search = bar.searchControl();
    search.setText(m_state.searchText());
    search.setFocusRequest(m_fanSearchFocusRequest);
    search.setExpanded(m_fanSearchExpanded);
    bar.moreOptionsMenu().setActions(moreOptionsActions());
}

// Exactly one of the card and the stage is left visible. The card gets its content and rise even
// while notes are showing, so it is already current when the last note goes. A search inside a
// folder passes true for both arguments.
void FullPictureView::updateEmptyState()
{
    const bool empty = m_state.filteredNotes().isEmpty();
    const bool searching = !m_state.searchText().isEmpty();
    m_emptyStateCard->setContent(searching,
                                 m_state.folderFilter().kind() == FolderFilter::Kind::folder);
    m_emptyStateCard->setRisen(m_cardsRisen);
    m_emptyStateCard->setVisible(empty);
    m_cardStage->setVisible(!empty);
}
