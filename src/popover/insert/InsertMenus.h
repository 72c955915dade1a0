#pragma once

class NotePopoverHost;
class QMenu;
class QUuid;
class QWidget;

// The pop-up menus of the insert grid's Checklist (without a selection), Table, Shape and Emoji
// buttons. Each is built anew on every click, so titles follow the language and the shapes
// their names, and shown at the pointer. A choice inserts into the note, then closes the
// popover; a menu dismissed without one leaves the popover and the note as they were.
class InsertMenus
{
public:
    static void showListStyleMenu(NotePopoverHost &host, const QUuid &noteID);
    static void showTableMenu(NotePopoverHost &host, const QUuid &noteID);
    static void showShapeMenu(NotePopoverHost &host, const QUuid &noteID);
    static void showEmojiMenu(NotePopoverHost &host, const QUuid &noteID);

    // The menus as shown, not yet shown: owned by `parent`, deleted once closed.
    static QMenu *makeListStyleMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent);
    static QMenu *makeTableMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent);
    static QMenu *makeShapeMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent);
    static QMenu *makeEmojiMenu(NotePopoverHost &host, const QUuid &noteID, QWidget *parent);
};
