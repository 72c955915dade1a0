/*
 * Builds a QMenu whose rows pair a translated title with a call on NoteWindowManager for one note
 * id. Two local lambdas carry the work: later wraps an action so that it is queued on the
 * manager's event loop, and add puts a row with such a wrapped action into the top menu or one of
 * its submenus. The shape and table submenus and the slash catalogue are filled from their own
 * tables; the other rows are written out here, in the order they appear.
 */
#include "windows/panels/NoteInsertMenu.h"

#include "model/insert/InsertCommand.h"
#include "model/tables/FloatingTableTemplate.h"
#include "windows/manager/NoteWindowManager.h"
#include "widgets/RowPlaceLog.h"
#include "windows/slash/SlashCommandMenu.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace {

using Action = std::function<void(NoteWindowManager &, const QUuid &)>;

QString tr(const char *english)
{
    return QCoreApplication::translate("NoteInsertMenu", english);
}

} // namespace

QMenu *NoteInsertMenu::make(NoteWindowManager &manager, const QUuid &noteID, QWidget *parent)
{
    auto *menu = new QMenu(tr("Insert"), parent);
    RowPlaceLog::logWhenShown(*menu);
    // Should the manager be destroyed first, this QPointer turns null and a click does nothing.
    // The note id is copied into the rows, as the reference passed in need not last until a click.
    const QPointer<NoteWindowManager> owner(&manager);
    const auto later = [owner, noteID](Action act) {
        return [owner, noteID, act = std::move(act)] {
            if (!owner)
                return;
            // Queued, so the action runs only after the click handler has returned to the event
            // loop; a direct call would open a dialog while the menu is still delivering its
            // signal.
            QMetaObject::invokeMethod(
                owner.data(),
                [owner, noteID, act] {
                    if (owner)
                        act(*owner, noteID);
                },
                Qt::QueuedConnection);
        };
    };
    // The top menu is the context object even for rows of a submenu, so their connections end with
    // it.
    const auto add = [&](QMenu *into, const QString &title, Action act) {
        into->addAction(title, menu, later(std::move(act)));
    };
    using M = NoteWindowManager;

    add(menu, tr("Insert Timer"), &M::insertFocusTimer);
    add(menu, tr("Insert Clicker"), &M::insertClicker);
    add(menu, tr("Insert Progress"), &M::insertProgress);
    add(menu, tr("Insert Shortcut"), &M::insertShortcut);
    add(menu, tr("Insert Mind Map"), &M::insertMindMap);
    // The figures as the insert catalogue names them, in its order.
    QMenu *shapes = menu->addMenu(tr("Insert Shape"));
    for (const InsertCommand &command : InsertCommand::catalogue()) {
        // Commands whose action holds no shape give null here and are skipped; emoji is a shape
        // too, but is left out because it has its own row, Insert Sticker.
        const auto *kind = std::get_if<FloatingShapeKind>(&command.action.value);
        if (kind && *kind != FloatingShapeKind::emoji)
            add(shapes, command.localizedTitle(),
                [kind = *kind](M &m, const QUuid &id) { m.insertShape(id, kind); });
    }
    add(menu, tr("Insert Sticker"),
        [](M &m, const QUuid &id) { m.insertShape(id, FloatingShapeKind::emoji); });
    QMenu *tables = menu->addMenu(tr("Insert Table"));
    for (const auto &entry : EnumTable<FloatingTableTemplate>::cases)
        add(tables, FloatingTableTemplates::title(entry.value),
            [tableTemplate = entry.value](M &m, const QUuid &id) {
                m.insertTable(id, tableTemplate);
            });
    add(menu, tr("Insert Text Box"), &M::insertTextBox);
    add(menu, tr("Insert Checklist"), &M::insertChecklist);
    add(menu, tr("Insert Divider"), &M::insertDivider);
    // Both rows call insertCodeBlock; the flag alone tells the text block (true) from the code
    // block (false).
    add(menu, tr("Insert Code Block"), [](M &m, const QUuid &id) { m.insertCodeBlock(id, false); });
    add(menu, tr("Insert Text Block"), [](M &m, const QUuid &id) { m.insertCodeBlock(id, true); });

    // What goes into the text at its caret.
    menu->addSeparator();
    add(menu, tr("Insert Footnote"), &M::insertFootnote);
    add(menu, tr("Insert Smart Calc"), &M::insertSmartCalc);
    add(menu, tr("Insert Time List"), &M::insertTimeList);

    // The whole catalogue between the rows that go into the text and those that ask first.
    SlashCommandMenu::addCatalogue(*menu, manager, noteID);

    // These ask first: a date, a file, folder or note, the picker, an address.
    menu->addSeparator();
    add(menu, tr("Insert Countdown…"), &M::insertCountdown);
    add(menu, tr("Insert File…"), &M::insertFile);
    add(menu, tr("Insert Image…"), &M::insertImage);
    add(menu, tr("Insert Video…"), &M::insertVideo);
    add(menu, tr("Insert Folder…"), &M::insertFolderShortcut);
    add(menu, tr("Insert Emoji"), [](M &m, const QUuid &id) { m.presentEmojiPicker(id, false); });
    add(menu, tr("Embed Note…"),
        [](M &m, const QUuid &id) { m.presentSlashEmbedPicker(id, Rect()); });
    add(menu, tr("Insert Link…"), &M::insertLink);

    // Inline items at the caret, and a table read from a file.
    menu->addSeparator();
    add(menu, tr("Add Tally"), &M::insertTally);
    add(menu, tr("Add Rating"), &M::insertRating);
    add(menu, tr("Import Spreadsheet…"), &M::importSpreadsheet);
    return menu;
}
