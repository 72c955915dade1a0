/*
 * Builds the insert menus and puts them up at the pointer. Each make function fills a short-lived
 * MenuRows with titles, symbols and insert callbacks, then takes the finished menu from it; each
 * show function passes that menu to popUp(). MenuRows wraps every callback so that the popover is
 * told to close after the insert. The callbacks run after the builder is gone, so they carry
 * copies of what they need and a pointer to the host, which must outlive the menu and its pending
 * actions.
 */
#include "popover/insert/InsertMenus.h"

#include "model/objects/FloatingShape.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/tables/FloatingTableTemplate.h"
#include "model/values/TranslationContext.h"
#include "popover/menus/TintedMenus.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "windows/services/NotePopoverHost.h"

#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <functional>

namespace {

using Insert = std::function<void(NotePopoverHost &, const QUuid &)>;

constexpr TranslationContext text("InsertMenus");

QString shapeSymbol(FloatingShapeKind kind)
{
    switch (kind) {
    case FloatingShapeKind::rectangle:
        return QStringLiteral("rectangle");
    case FloatingShapeKind::roundedRectangle:
        return QStringLiteral("rectangle.roundedtop");
    case FloatingShapeKind::ellipse:
        return QStringLiteral("oval");
    case FloatingShapeKind::triangle:
        return QStringLiteral("triangle");
    case FloatingShapeKind::diamond:
        return QStringLiteral("diamond");
    case FloatingShapeKind::arrow:
        return QStringLiteral("arrowshape.right");
    // Emoji leaves the switch for the final return, which also catches a value outside the enum.
    // With no default label, the compiler can warn when a new kind lacks a case.
    case FloatingShapeKind::emoji:
        break;
    }
    return QStringLiteral("face.smiling");
}

// Adds rows in the note's menu tint whose choice inserts and then closes the popover.
class MenuRows
{
public:
    // The tint is worked out once, so all rows share it and a later change of theme or note colour
    // does not reach an open menu.
    MenuRows(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
        : m_host(host), m_noteID(noteID), m_menu(TintedMenus::createMenu(parent)),
          m_tint(noteMenuTint(host, noteID))
    {
    }

    void add(const QString &title, const QString &symbol, Insert insert)
    {
        // The lambda captures the host's address and copies of the note ID and callback, never
        // `this`: MenuRows is a local of the make function and is gone long before a row is
        // chosen.
        TintedMenus::makeTintedMenuItem(
            *m_menu, title, symbol, m_tint,
            [host = &m_host, noteID = m_noteID, insert = std::move(insert)] {
                insert(*host, noteID);
                // Comes second, so the host handles the insert while the popover has not yet been
                // asked to close.
                host->closePopoverAfterInsert(noteID);
            },
            m_host.scheduler());
    }

    QMenu &menu() { return *m_menu; }

    // Call this after the last add(): widths are measured over the rows present, and a row added
    // later would keep its own. The menu is handed on, not freed here, since it belongs to its Qt
    // parent or deletes itself on close.
    QMenu *finished()
    {
        TintedMenus::equalizeTintedMenuWidths(*m_menu);
        return m_menu;
    }

private:
    // Static because it runs in the constructor's initializer list, where it must not depend on
    // members. A note that is not in the store gets the desktop's highlight colour through the
    // nullopt case.
    static QColor noteMenuTint(NotePopoverHost &host, const QUuid &noteID)
    {
        NoteStore &store = host.store();
        const std::optional<NoteRecord> note = store.noteByID(noteID);
        if (!note)
            return TintedMenus::menuTint(std::nullopt);
        return TintedMenus::menuTint(note->textColorHex(store.preferences().isDarkMode));
    }

    NotePopoverHost &m_host;
    QUuid m_noteID;
    QMenu *m_menu;
    QColor m_tint;
};

// The window under the pointer owns the menu, so the popover counts a click in it as its own.
QWidget *windowUnderPointer()
{
    // widgetAt() gives null when the pointer is over no widget of this application. The menu then
    // has no parent and relies on its delete-on-close attribute to be freed.
    QWidget *under = QApplication::widgetAt(QCursor::pos());
    return under ? under->window() : nullptr;
}

// The log is attached before the menu opens so that it can catch the showing. The popup call does
// not wait for a choice; control returns while the menu is still open.
void popUp(QMenu *menu)
{
    RowPlaceLog::logWhenShown(*menu);
    TintedMenus::popUpAtPointer(*menu);
}

} // namespace

QMenu *InsertMenus::makeListStyleMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
{
    MenuRows rows(host, noteID, parent);
    rows.add(text("Mirvo Style"), QStringLiteral("checklist.checked"),
             [](NotePopoverHost &to, const QUuid &id) { to.insertChecklist(id); });
    rows.add(text("Plain Text"), QStringLiteral("text.alignleft"),
             [](NotePopoverHost &to, const QUuid &id) {
                 // Two characters: QString{a, b} would be b repeated a times.
                 to.insertListMarker(id, QString(QChar(NoteListPrefix::uncheckedCircle)) +
                                             QChar(NoteListPrefix::noBreakSpace));
             });
    return rows.finished();
}

QMenu *InsertMenus::makeTableMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
{
    MenuRows rows(host, noteID, parent);
    // The template is captured by value, as the loop variable no longer exists when the row is
    // chosen.
    for (const FloatingTableTemplate tableTemplate : Enums::allCases<FloatingTableTemplate>())
        rows.add(FloatingTableTemplates::title(tableTemplate), QStringLiteral("tablecells"),
                 [tableTemplate](NotePopoverHost &to, const QUuid &id) {
                     to.insertTable(id, tableTemplate);
                 });
    // The separator carries no tinted row, so the width pass in finished() skips it.
    rows.menu().addSeparator();
    rows.add(text("Import…"), QStringLiteral("tray.and.arrow.down"),
             [](NotePopoverHost &to, const QUuid &id) { to.importSpreadsheet(id); });
    return rows.finished();
}

QMenu *InsertMenus::makeShapeMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
{
    MenuRows rows(host, noteID, parent);
    for (const FloatingShapeKind kind : FloatingShapeKinds::figuresByName())
        rows.add(FloatingShapeKinds::displayName(kind), shapeSymbol(kind),
                 [kind](NotePopoverHost &to, const QUuid &id) { to.insertShape(id, kind); });
    return rows.finished();
}

QMenu *InsertMenus::makeEmojiMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
{
    MenuRows rows(host, noteID, parent);
    // The request to close the popover follows as soon as showEmojiPicker() returns, as for any
    // other row.
    rows.add(text("Emoji"), QStringLiteral("face.smiling.inverse"),
             [](NotePopoverHost &to, const QUuid &id) { to.showEmojiPicker(id); });
    // A sticker takes the same insertShape() path as the figures, with the emoji kind and the
    // symbol that shapeSymbol() returns last.
    rows.add(text("Emoji Sticker"), shapeSymbol(FloatingShapeKind::emoji),
             [](NotePopoverHost &to, const QUuid &id) {
                 to.insertShape(id, FloatingShapeKind::emoji);
             });
    return rows.finished();
}

void InsertMenus::showListStyleMenu(NotePopoverHost &host, const QUuid &noteID)
{
    popUp(makeListStyleMenu(host, noteID, windowUnderPointer()));
}

void InsertMenus::showTableMenu(NotePopoverHost &host, const QUuid &noteID)
{
    popUp(makeTableMenu(host, noteID, windowUnderPointer()));
}

void InsertMenus::showShapeMenu(NotePopoverHost &host, const QUuid &noteID)
{
    popUp(makeShapeMenu(host, noteID, windowUnderPointer()));
}

void InsertMenus::showEmojiMenu(NotePopoverHost &host, const QUuid &noteID)
{
    popUp(makeEmojiMenu(host, noteID, windowUnderPointer()));
}
