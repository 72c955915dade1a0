/*
 * Gives the four show calls empty bodies: no menu is built, nothing is inserted.
 */
#include "popover/insert/InsertMenus.h"

void InsertMenus::showListStyleMenu(NotePopoverHost &, const QUuid &) {}
void InsertMenus::showTableMenu(NotePopoverHost &, const QUuid &) {}
void InsertMenus::showShapeMenu(NotePopoverHost &, const QUuid &) {}
void InsertMenus::showEmojiMenu(NotePopoverHost &, const QUuid &) {}
