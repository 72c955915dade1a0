/*
 * Turns a key press in the fan into one action and carries it out. Both entry points gather facts
 * about the key and the moment in fanKeyFacts, let a FanKeyRouting function pick a KeyAction from
 * them, and hand that to performFanKeyAction, whose bool says whether the key was consumed. So the
 * routing sees only the facts, and the side effects sit in the switch. The larger actions follow
 * it: opening or deleting the centred card, found through m_selectedIndex, and previewing the
 * files of the hovered note.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FullPictureState.h"
#include "model/fan/FanKeyRouting.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/input/KeyEventCode.h"
#include "platform/input/ShortcutKeyCharacter.h"
#include "widgets/input/CompositionProbe.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/SharedFilePreview.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

namespace {

using FanKeyRouting::KeyAction;

// Qt names the keys that type no character of their own from Key_Escape up.
bool fanKeyIsSpecial(const QKeyEvent &event)
{
    // Key_unknown also lies above Key_Escape, so it has to be ruled out by name. Key_A (0x41)
    // falls below the bound, Key_Return (0x01000004) above it.
    return event.key() >= Qt::Key_Escape && event.key() != Qt::Key_unknown;
}

// The widget with the keyboard in `window`, through the graphics views that embed widgets (the
// quick jot sits in a card of the fan's scene).
QWidget *fanKeyFocusedWidget(QWidget *window)
{
    QWidget *focused = window ? window->focusWidget() : nullptr;
    // Each pass goes one embedded level deeper. A view without a focused embedded widget is itself
    // the answer; a null pointer fails the cast and ends the loop.
    while (auto *view = qobject_cast<QGraphicsView *>(focused)) {
        QGraphicsItem *item = view->scene() ? view->scene()->focusItem() : nullptr;
        // A QGraphicsItem is no QObject, so isWidget() has to vouch for the static cast before
        // qobject_cast can look for a proxy.
        auto *proxy =
            item && item->isWidget()
                ? qobject_cast<QGraphicsProxyWidget *>(static_cast<QGraphicsWidget *>(item))
                : nullptr;
        if (!proxy || !proxy->widget())
            break;
        focused = proxy->widget()->focusWidget();
    }
    return focused;
}

// A text field or text view; none for any other widget. `editable`: not read-only.
QWidget *fanKeyTextResponder(QWidget *widget, bool *editable)
{
    // The three classes have no common base with isReadOnly(), hence one test for each. `editable`
    // is left unwritten when null is returned, so the caller must give it a value first.
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        *editable = !line->isReadOnly();
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        *editable = !rich->isReadOnly();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        *editable = !plain->isReadOnly();
    else
        return nullptr;
    return widget;
}

} // namespace

// A snapshot taken before any action runs. `window` may be null: then no text responder is found
// and inOverviewWindow is false.
FanKeyRouting::KeyFacts FullPictureView::fanKeyFacts(const QKeyEvent &event, QWidget *window) const
{
    FanKeyRouting::KeyFacts facts;
    facts.keyCode = KeyCodeMap::storedKeyCode(event);
    facts.modifiers = KeyCodeMap::fromQtModifiers(event.modifiers());
    if (!event.text().isEmpty())
        facts.characters = event.text();
    // Only a Ctrl shortcut asks for its character.
    if (event.modifiers() & Qt::ControlModifier)
        facts.shortcutCharacter = KeyCodeMap::shortcutKeyCharacter(event);
    facts.isSpecialKey = fanKeyIsSpecial(event);

    facts.quickLookVisible = SharedFilePreview::isVisible();
    // Being the host panel is not enough; it must also be the active window.
    facts.inOverviewWindow = window && window == m_state.hostPanel && window->isActiveWindow();
    // Window-modal dialogs, the sheets of this desktop, are modal windows too.
    facts.modalShowing = QApplication::activeModalWidget() != nullptr;
    // With no callback set, no key counts as an app shortcut.
    facts.appShortcut = m_callbacks.isAppShortcut && m_callbacks.isAppShortcut(event);

    // This and quickJotOpen can both be true: during the fade the note id is still set, and the
    // jot is closed only when the fade task runs.
    facts.quickJotFadingOut = m_fanJotIsFadingOut;
    facts.quickJotOpen = m_state.fanQuickJotNoteID().has_value();
    facts.reminderOffered = m_state.fanQuickJotConfirmDate().has_value();
    facts.searchExpanded = m_fanSearchExpanded;
    facts.searchEmpty = m_state.searchText().isEmpty();
    bool editable = false;
    // Without a text widget in focus, the three text facts keep their defaults, and the
    // composition probe is not asked.
    if (QWidget *text = fanKeyTextResponder(fanKeyFocusedWidget(window), &editable)) {
        facts.textResponder = true;
        facts.editableTextResponder = editable;
        facts.composing = CompositionProbe::shared().isComposing(text);
    }
    facts.chipHovered = m_state.hoveredChipURL().has_value();
    return facts;
}

// The outer routing stage. When the action is fanKey, performFanKeyAction goes on to handleFanKey,
// which gathers the facts a second time, against the host panel instead of `window`.
bool FullPictureView::handleOverviewKeyDown(const QKeyEvent &event, QWidget *window)
{
    const FanKeyRouting::KeyFacts facts = fanKeyFacts(event, window);
    return performFanKeyAction(FanKeyRouting::overviewKeyAction(facts), event, facts);
}

// The inner routing stage, with its own table of actions. Focus is looked up in the host panel,
// whatever window the key first came to.
bool FullPictureView::handleFanKey(const QKeyEvent &event)
{
    const FanKeyRouting::KeyFacts facts = fanKeyFacts(event, m_state.hostPanel);
    return performFanKeyAction(FanKeyRouting::fanKeyAction(facts), event, facts);
}

// Returns true when the key is consumed and false when it should travel on; passOn and ignore
// differ only in that answer. `facts` is there for the tour's escape, which routes again from the
// same snapshot.
bool FullPictureView::performFanKeyAction(KeyAction action, const QKeyEvent &event,
                                          const FanKeyRouting::KeyFacts &facts)
{
    switch (action) {
    case KeyAction::passOn:
        return false;
    case KeyAction::ignore:
        return true;
    case KeyAction::closeQuickLook:
        SharedFilePreview::close();
        return true;
    case KeyAction::expandSearch:
        expandSearch();
        return true;
    // May decline, for instance on a locked note, and then the key travels on. queueForQuickJot,
    // by contrast, consumes the key in each case.
    case KeyAction::offerToQuickJot:
        return offerKeyToQuickJot(event);
    case KeyAction::queueForQuickJot:
        queueQuickJotKey(event);
        return true;
    case KeyAction::clearSearchText:
        clearSearchKeepingFocus();
        return true;
    case KeyAction::closeSearch:
        closeSearch();
        return true;
    // The tour gets the first go at Escape. If it has no use for it, escapeAfterTour picks a
    // second action from the unchanged facts, and this method runs once more with that.
    case KeyAction::offerEscapeToTour:
        if (m_callbacks.onFanEscape && m_callbacks.onFanEscape())
            return true;
        return performFanKeyAction(FanKeyRouting::escapeAfterTour(facts), event, facts);
    case KeyAction::clearReminderOffer:
        m_state.clearFanQuickJotConfirmation();
        return true;
    case KeyAction::closeQuickJot:
        m_state.closeFanQuickJot();
        return true;
    case KeyAction::quickJotConfirmKey:
        return handleQuickJotConfirmKey(event);
    case KeyAction::submitQuickJot:
        submitQuickJot();
        return true;
    case KeyAction::showFolderMenu:
        showFolderMenu();
        return true;
    case KeyAction::fanKey:
        return handleFanKey(event);
    // Consumed even if there is no centred note to open.
    case KeyAction::openCentredNote:
        openCentredNote();
        return true;
    case KeyAction::deleteCentredCard:
        deleteSelectedCard();
        return true;
    case KeyAction::stepBack:
        stepSelection(-1, true);
        return true;
    case KeyAction::stepForward:
        stepSelection(1, true);
        return true;
    case KeyAction::dismiss:
        performDismissFan();
        return true;
    case KeyAction::quickLookHoveredChip:
        quickLookHoveredChip();
        return true;
    }
    // Each case returns, so only an unlisted value gets here. Without a default label the compiler
    // can warn about a new KeyAction that has no case.
    return false;
}

// Does nothing for an index outside the list, which includes index 0 of an empty list.
void FullPictureView::openCentredNote()
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (m_selectedIndex < 0 || m_selectedIndex >= filtered.size() || !m_callbacks.onSelect)
        return;
    m_callbacks.onSelect(filtered.at(m_selectedIndex).id);
}

// The hovered note's attached files in the preview, from the chip under the pointer.
void FullPictureView::quickLookHoveredChip()
{
    const std::optional<QUrl> chip = m_state.hoveredChipURL();
    if (!chip)
        return;
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    const std::optional<QUuid> hovered = m_state.gridHoveredNoteID();
    // -1 stands both for no hovered note and for one the filter hides; either way the chip's own
    // file is shown alone.
    const qsizetype index = hovered ? m_state.filteredNoteIndices().value(*hovered, -1) : -1;
    QList<QUrl> urls;
    if (index >= 0) {
        // Folders and floaters without a sidecar file are left out; the others keep the note's
        // order, which the preview then pages through.
        for (const FloaterThumb &floater : filtered.at(index).floaters)
            if (floater.kind != FloaterThumb::Kind::folder && floater.sidecarURL)
                urls.append(*floater.sidecarURL);
    } else {
        urls.append(*chip);
    }
    QStringList files;
    for (const QUrl &url : urls)
        files.append(url.toLocalFile());
    // Opens at the chip's own file: position 2 if it is the third collected. If it was not
    // collected, indexOf gives -1 and max makes that the first file.
    presentFilePreview(files, std::max(0, int(urls.indexOf(*chip))));
}

// Both ways of removing the card dismiss the fan once no card is left.
void FullPictureView::deleteSelectedCard()
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (m_selectedIndex < 0 || m_selectedIndex >= filtered.size())
        return;
    // Held by value, because the removals below change the list that `filtered` refers to.
    const QUuid noteID = filtered.at(m_selectedIndex).id;
    // In a folder the card only leaves the folder; elsewhere the note itself is deleted.
    if (const std::optional<QUuid> folderID = m_state.folderFilter().folderID()) {
        if (m_callbacks.onRemoveNoteFromFolder)
            m_callbacks.onRemoveNoteFromFolder(noteID, *folderID);
        dropCardFromFolder(noteID, *folderID);
        // Asked again rather than read from above, since dropping the card may have emptied the
        // folder's list.
        if (m_state.filteredNotes().isEmpty())
            performDismissFan();
        return;
    }
    if (!m_callbacks.onDeleteEmpty)
        return;
    // The callback may come after the view is gone; the QPointer is null by then and the call does
    // nothing. Until it comes, the card stays.
    const QPointer<FullPictureView> alive(this);
    m_callbacks.onDeleteEmpty(noteID, [alive, noteID] {
        if (alive)
            alive->removeCardAnimated(noteID);
    });
}

void FullPictureView::removeCardAnimated(const QUuid &noteID)
{
    removeCardFromOverview(noteID);
    if (m_state.filteredNotes().isEmpty())
        performDismissFan();
}

// The shown-notes reaction centres the neighbour; the cards close the gap on the selection's
// spring.
void FullPictureView::removeCardFromOverview(const QUuid &noteID)
{
    withCardMotion(selectionSpring(), [this, &noteID] {
        // Works on a copy of the whole list, not the filtered one, and sets it back, so the change
        // reaches the fan through setAllNotes. An id that is not in the list removes nothing.
        QList<NotePreview> remaining = m_state.allNotes();
        remaining.removeIf([&noteID](const NotePreview &note) { return note.id == noteID; });
        m_state.setAllNotes(remaining);
    });
}

void FullPictureView::dropCardFromFolder(const QUuid &noteID, const QUuid &folderID)
{
    // The note stays in the full list and keeps its other folders; only this folder's id leaves
    // its set.
    withCardMotion(selectionSpring(), [this, &noteID, &folderID] {
        m_state.updateNoteFolderIDs(noteID, [&folderID](QSet<QUuid> folderIDs) {
            folderIDs.remove(folderID);
            return folderIDs;
        });
    });
}
