#pragma once

class NotePopoverHost;
class QUuid;

class InsertMenus
{
public:
    static void showListStyleMenu(NotePopoverHost &, const QUuid &noteID);
    static void showTableMenu(NotePopoverHost &, const QUuid &noteID);
    static void showShapeMenu(NotePopoverHost &, const QUuid &noteID);
    static void showEmojiMenu(NotePopoverHost &, const QUuid &noteID);
};
