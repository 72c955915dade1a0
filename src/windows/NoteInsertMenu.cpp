/*
 * Builds a menu whose items insert objects into one note. The items hold a guarded pointer to the
 * manager and the note's id, never a window or text view, and look up what they need when
 * triggered. Two small wrappers do this: one hands the action the note's text view, the other the
 * manager and the id. If the lookup fails, the item does nothing.
 */
#include "windows/NoteInsertMenu.h"

#include "capture/InsertCommand.h"
#include "editor/MirvoTextView.h"
#include "model/objects/FloatingProgress.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "objects/text/ShapeHosting.h"
#include "windows/EmojiStickerPickerCoordinator.h"
#include "windows/NoteWindow.h"
#include "windows/NoteWindowManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace {

using TextViewAction = std::function<void(MirvoTextView &)>;

QString tr(const char *english)
{
    return QCoreApplication::translate("NoteInsertMenu", english);
}

// Gives null when the manager is gone, the note has no window, or the window's text view is of
// another type.
MirvoTextView *textViewOf(const QPointer<NoteWindowManager> &manager, const QUuid &noteID)
{
    NoteWindow *noteWindow = manager ? manager->window(noteID) : nullptr;
    return noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
}

void presentStickerPicker(MirvoTextView &textView)
{
    const ShapeHosting *shapes = ShapeHosting::of(textView);
    // The picker is handed these defaults, so without them it is not opened.
    if (!shapes || !shapes->userDefaults)
        return;
    // An emoji may be chosen after the view is gone, so the callback holds a guarded pointer and
    // checks it.
    const QPointer<MirvoTextView> target(&textView);
    EmojiStickerPickerCoordinator::shared().present(
        textView.window(), QStringLiteral("\U0001F642"), true,
        [target](const QString &emoji) {
            if (target)
                target->insertFloatingShape(FloatingShapeKind::emoji, emoji);
        },
        *shapes->userDefaults);
}

} // namespace

QMenu *NoteInsertMenu::make(NoteWindowManager &manager, const QUuid &noteID, QWidget *parent)
{
    // The parent owns the menu; with a null parent the caller must delete it.
    auto *menu = new QMenu(tr("Insert"), parent);
    const QPointer<NoteWindowManager> owner(&manager);
    // Takes a std::function, so an action can carry captured data, as the shape items do with
    // their kind.
    const auto onTextView = [owner, noteID](TextViewAction act) {
        return [owner, noteID, act = std::move(act)] {
            if (MirvoTextView *textView = textViewOf(owner, noteID))
                act(*textView);
        };
    };
    // Takes a plain function pointer, so only lambdas without captures fit here.
    const auto onManager = [owner, noteID](void (*act)(NoteWindowManager &, const QUuid &)) {
        return [owner, noteID, act] {
            if (owner)
                act(*owner, noteID);
        };
    };

    // With the menu as context object, the connection ends when the menu is destroyed.
    menu->addAction(tr("Insert Timer"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingFocusTimer(); }));
    // Until the progress setup sheet exists, a new card starts from the defaults.
    menu->addAction(tr("Insert Progress"), menu, onTextView([](MirvoTextView &view) {
                        view.insertFloatingProgress(FloatingProgress{});
                    }));
    menu->addAction(tr("Insert Shortcut"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingShortcut(); }));
    menu->addAction(tr("Insert Mind Map"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingMindMap(); }));

    // The figures as the insert catalogue names them, in its order.
    QMenu *shapes = menu->addMenu(tr("Insert Shape"));
    for (const InsertCommand &command : InsertCommand::catalogue()) {
        // Commands that do not insert a shape give null here. Emoji is skipped because the sticker
        // item below inserts it with a chosen character.
        const auto *kind = std::get_if<FloatingShapeKind>(&command.action.value);
        if (!kind || *kind == FloatingShapeKind::emoji)
            continue;
        // The kind is copied into the action, since the pointer leads into a catalogue entry and
        // the action runs long after this loop.
        shapes->addAction(
            command.localizedTitle(), menu,
            onTextView([kind = *kind](MirvoTextView &view) { view.insertFloatingShape(kind); }));
    }
    menu->addAction(tr("Insert Sticker"), menu, onTextView(presentStickerPicker));
    menu->addSeparator();

    // These ask first: the countdown's date sheet, the folder's panel, the picker, the address.
    menu->addAction(tr("Insert Countdown…"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingCountdown(); }));
    // This item and the next go through the manager by note id, so they do not look for a text
    // view first.
    menu->addAction(tr("Insert Folder…"), menu,
                    onManager([](NoteWindowManager &windows, const QUuid &id) {
                        windows.insertFolderShortcut(id);
                    }));
    menu->addAction(tr("Embed Note…"), menu,
                    onManager([](NoteWindowManager &windows, const QUuid &id) {
                        windows.presentEmbedNotePicker(id);
                    }));
    // A view whose object host has no link hosting ignores the item.
    menu->addAction(tr("Insert Link…"), menu, onTextView([](MirvoTextView &view) {
                        if (LinkPreviewHosting *links =
                                LinkPreviewHosting::of(view.floatingObjectHost()))
                            links->promptAndInsert();
                    }));
    return menu;
}
