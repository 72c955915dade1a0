#pragma once

#include <QtCore/qglobal.h>

class NoteWindow;

// The note window as the desktop sees it: whether it shows, and the ordering calls (the
// window's members of the same names), for code that hides or brings forward a window and
// needs nothing more of the class. Where it stands is NoteWindowFrame's.
bool isNoteWindowVisible(const NoteWindow &window);
// Whether clicks go through the window to whatever lies below it.
bool noteWindowIgnoresMouseEvents(const NoteWindow &window);
void setNoteWindowIgnoresMouseEvents(NoteWindow &window, bool ignores);
// On the desktop in view.
bool isNoteWindowOnActiveSpace(const NoteWindow &window);
// On the desktop in view, or set to join every desktop.
bool isNoteWindowOnActiveOrEverySpace(const NoteWindow &window);
// Its level as a number: a window of a larger one lies above (a floating note over one glued
// to the desktop).
int noteWindowLevelRank(const NoteWindow &window);
// The desktops it joins and how, as CollectionBehavior bits.
quint64 noteWindowCollectionBehavior(const NoteWindow &window);
// The window system's id of the window.
quint64 noteWindowSystemID(const NoteWindow &window);
// While set, the window's front orders leave it where it stands (its suppressOrderFront).
bool noteWindowSuppressesOrderFront(const NoteWindow &window);
void setNoteWindowSuppressesOrderFront(NoteWindow &window, bool suppresses);
void orderOutNoteWindow(NoteWindow &window);
void orderNoteWindowFront(NoteWindow &window);
void orderNoteWindowFrontRegardless(NoteWindow &window);
// Sends the window behind the others of its level.
void orderNoteWindowBack(NoteWindow &window);
bool isNoteWindowKey(const NoteWindow &window);
void makeNoteWindowKey(NoteWindow &window);
void makeNoteWindowKeyAndOrderFront(NoteWindow &window);
