#include "windows/panels/NoteInsertMenu.h"

#include "editor/inline/RatingController.h"
#include "editor/inline/TallyController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/insert/InsertCommand.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/FloatingTableTemplate.h"
#include "objects/cards/progress/FloatingProgressView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "objects/text/ShapeHosting.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace {

using TextViewAction = std::function<void(MirvoTextView &)>;

QString tr(const char *english)
{
    return QCoreApplication::translate("NoteInsertMenu", english);
}

MirvoTextView *textViewOf(const QPointer<NoteWindowManager> &manager, const QUuid &noteID)
{
    NoteWindow *noteWindow = manager ? manager->window(noteID) : nullptr;
    return noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
}

void presentStickerPicker(MirvoTextView &textView)
{
    const ShapeHosting *shapes = ShapeHosting::of(textView);
    if (!shapes || !shapes->userDefaults)
        return;
    const QPointer<MirvoTextView> target(&textView);
    EmojiStickerPickerCoordinator::shared().present(
        textView.window(), QStringLiteral("\U0001F642"), true,
        [target](const QString &emoji) {
            if (target)
                target->insertFloatingShape(FloatingShapeKind::emoji, emoji);
        },
        *shapes->userDefaults);
}

// The note comes forward with the keyboard in its text, the setup form asks for the card, and
// the card goes into the note as it is once the form closes.
void setUpAndInsertProgress(NoteWindowManager &manager, const QUuid &noteID)
{
    NoteWindow *noteWindow = manager.window(noteID);
    MirvoTextView *textView = textViewOf(&manager, noteID);
    if (!noteWindow || !textView)
        return;
    manager.activateAndOrderFrontNoteWindow(noteWindow, true, false, *noteWindow);
    textView->setFocus(Qt::OtherFocusReason);
    const QPointer<NoteWindowManager> owner(&manager);
    const std::optional<FloatingProgress> made = FloatingProgressView::runSetupSheet();
    // The form ran an event loop of its own, in which the note may have closed.
    if (MirvoTextView *target = made ? textViewOf(owner, noteID) : nullptr)
        target->insertFloatingProgress(*made);
}

// A table from a template, 300 wide or as wide as the text when that is narrower.
void insertTableFrom(NoteWindowManager &manager, const QUuid &noteID,
                     FloatingTableTemplate tableTemplate)
{
    MirvoTextView *textView = textViewOf(&manager, noteID);
    if (!textView)
        return;
    const double width = std::min(300.0, textView->floatingLayoutWidth());
    manager.insertFloatingTable(noteID,
                                FloatingTableTemplates::makeTable(tableTemplate, 0, 0, width));
}

} // namespace

QMenu *NoteInsertMenu::make(NoteWindowManager &manager, const QUuid &noteID, QWidget *parent)
{
    auto *menu = new QMenu(tr("Insert"), parent);
    const QPointer<NoteWindowManager> owner(&manager);
    // A choice acts on the next turn, once the panel the menu came from has closed, so a form
    // or dialog it opens never stands over the panel.
    const auto onManager = [owner,
                            noteID](std::function<void(NoteWindowManager &, const QUuid &)> act) {
        return [owner, noteID, act = std::move(act)] {
            if (!owner)
                return;
            QMetaObject::invokeMethod(
                owner.data(),
                [owner, noteID, act] {
                    if (owner)
                        act(*owner, noteID);
                },
                Qt::QueuedConnection);
        };
    };
    const auto onTextView = [onManager](TextViewAction act) {
        return onManager([act = std::move(act)](NoteWindowManager &windows, const QUuid &id) {
            if (MirvoTextView *textView = textViewOf(&windows, id))
                act(*textView);
        });
    };

    menu->addAction(tr("Insert Timer"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingFocusTimer(); }));
    menu->addAction(tr("Insert Clicker"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingClicker(); }));
    menu->addAction(tr("Insert Progress"), menu, onManager(setUpAndInsertProgress));
    menu->addAction(tr("Insert Shortcut"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingShortcut(); }));
    menu->addAction(tr("Insert Mind Map"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingMindMap(); }));

    // The figures as the insert catalogue names them, in its order.
    QMenu *shapes = menu->addMenu(tr("Insert Shape"));
    for (const InsertCommand &command : InsertCommand::catalogue()) {
        const auto *kind = std::get_if<FloatingShapeKind>(&command.action.value);
        if (!kind || *kind == FloatingShapeKind::emoji)
            continue;
        shapes->addAction(
            command.localizedTitle(), menu,
            onTextView([kind = *kind](MirvoTextView &view) { view.insertFloatingShape(kind); }));
    }
    menu->addAction(tr("Insert Sticker"), menu, onTextView(presentStickerPicker));
    QMenu *tables = menu->addMenu(tr("Insert Table"));
    for (const auto &entry : EnumTable<FloatingTableTemplate>::cases) {
        tables->addAction(
            FloatingTableTemplates::title(entry.value), menu,
            onManager([tableTemplate = entry.value](NoteWindowManager &windows, const QUuid &id) {
                insertTableFrom(windows, id, tableTemplate);
            }));
    }
    menu->addSeparator();

    // These ask first: the image's panel, the countdown's date sheet, the folder's panel, the
    // picker, the address.
    menu->addAction(tr("Image…"), menu,
                    onManager([](NoteWindowManager &windows, const QUuid &id) {
                        windows.insertImage(id);
                    }));
    menu->addAction(tr("Insert Countdown…"), menu,
                    onTextView([](MirvoTextView &view) { view.insertFloatingCountdown(); }));
    menu->addAction(tr("Insert Folder…"), menu,
                    onManager([](NoteWindowManager &windows, const QUuid &id) {
                        windows.insertFolderShortcut(id);
                    }));
    menu->addAction(tr("Embed Note…"), menu,
                    onManager([](NoteWindowManager &windows, const QUuid &id) {
                        windows.presentEmbedNotePicker(id);
                    }));
    menu->addAction(tr("Insert Link…"), menu, onTextView([](MirvoTextView &view) {
                        if (LinkPreviewHosting *links =
                                LinkPreviewHosting::of(view.floatingObjectHost()))
                            links->promptAndInsert();
                    }));

    // The items that go into the text at its caret, and a table read from a file.
    menu->addSeparator();
    menu->addAction(tr("Add Tally"), menu, onTextView([](MirvoTextView &view) {
                        view.setFocus(Qt::OtherFocusReason);
                        view.tallyController().insertTally();
                    }));
    menu->addAction(tr("Add Rating"), menu, onTextView([](MirvoTextView &view) {
                        view.setFocus(Qt::OtherFocusReason);
                        view.ratingController().insertRating();
                    }));
    menu->addAction(tr("Import Spreadsheet…"), menu,
                    onManager([](NoteWindowManager &windows, const QUuid &id) {
                        windows.importSpreadsheet(id);
                    }));
    return menu;
}
