/*
 * Builds the corner's arrangement menu, whose items call the stack services of the note's window
 * manager. What is listed and enabled is settled once, while the menu is built; each action looks
 * up the note and its manager again when it is triggered. The local helper `add` makes an item
 * guarded by the corner's existence, and `onStack` wraps a call so that it runs only while the
 * note and its manager are there.
 */
#include "windows/chrome/NoteResizeCornerOverlay.h"

#include "widgets/RowPlaceLog.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/SavedLayoutListing.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>
#include <functional>

// Items whose service the desktop lacks (no stacks yet) are shown, disabled.
QMenu *NoteResizeCornerOverlay::makeArrangementMenu()
{
    // A child of the corner, so it goes with the corner at the latest; the caller shows it and may
    // delete it sooner.
    auto *menu = new QMenu(this);
    RowPlaceLog::logWhenShown(*menu);
    NoteWindow *note = noteWindow();
    NoteWindowManager *manager = note ? note->windowManager.data() : nullptr;
    StackServices *stack = manager ? &manager->stack() : nullptr;
    // True only with a note, a manager and a stack, so the conditions below may dereference those
    // after `available &&`.
    const bool available = stack && stack->arrangementAvailable();
    const QPointer<NoteResizeCornerOverlay> self(this);
    const auto add = [&](const QString &title, bool enabled, std::function<void()> action) {
        QAction *item = menu->addAction(title);
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, [self, action = std::move(action)] {
            // The menu ran its own loop: the corner may be gone since.
            if (self)
                action();
        });
    };
    // Every action reads the controller again: the menu may outlive the note's window.
    const auto onStack = [self](auto call) {
        // Captures by value, since it runs after this method and its locals are gone.
        return [self, call] {
            NoteWindow *owner = self ? self->noteWindow() : nullptr;
            if (owner && owner->windowManager)
                call(owner->windowManager->stack(), *owner);
        };
    };
    // A stacked note is offered unstacking. A loose one is offered stacking only with at least two
    // visible windows; a loose note on its own gets neither item.
    if (stackPlacement()) {
        add(tr("Unstack Notes"), available, onStack([](StackServices &s, NoteWindow &w) {
                if (w.noteID)
                    s.unstackNoteStack(*w.noteID);
            }));
    } else if (manager && manager->room<ScreenArrangement>().activeSpaceVisibleWindowCount() > 1) {
        add(tr("Stack Open Notes"), available,
            onStack([](StackServices &s, NoteWindow &) { s.stackVisibleNotes(); }));
    }
    add(tr("Arrange Visible Notes"), available,
        onStack([](StackServices &s, NoteWindow &) { s.arrangeVisibleNotes(); }));
    menu->addSeparator();
    add(tr("Restore Previous Layout"), available && stack->hasArrangementSnapshot(),
        onStack([](StackServices &s, NoteWindow &) { s.restorePreviousLayout(); }));
    // One visible window is enough to save a layout, unlike stacking, which needs two.
    add(tr("Save Current Layout…"),
        available && manager->room<ScreenArrangement>().activeSpaceVisibleWindowCount() > 0,
        onStack([](StackServices &s, NoteWindow &w) { s.promptAndSaveCurrentLayout(&w); }));
    // Saved layouts are listed whenever there is a stack service, and are disabled while arranging
    // is unavailable.
    const QList<SavedLayoutListing> layouts =
        stack ? stack->savedLayouts() : QList<SavedLayoutListing>{};
    if (!layouts.isEmpty())
        menu->addSeparator();
    for (const SavedLayoutListing &layout : layouts) {
        // Copies just the id, because the list ends with this method.
        add(layout.name, available, onStack([id = layout.id](StackServices &s, NoteWindow &) {
                s.applySavedLayout(id);
            }));
    }
    return menu;
}
