#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

enum class StickyColor : quint8;
class FloatingFootnotes;
class FloatingObjectHost;
class NoteUndo;
class UserDefaults;
struct FloatingNoteReferenceInfo;
struct NoteRecord;

// What code beyond the host asks of a note's objects as a whole: their layout, the note they
// come from, its colours, footnotes and history, as FloatingObjectHost's members answer. Out of
// the class, so those callers need not include it (the definitions are in FloatingHostReach.cpp;
// setFloatingUserDefaults, which needs the kinds' hostings, in FloatingObjectHost+Kinds.cpp).

// The colour of the note last loaded; kinds that draw in the note's colours pick from it.
std::optional<StickyColor> floatingNoteColor(const FloatingObjectHost &host);
// The note's text colour as hex, and a new one kinds that draw in it follow.
const std::optional<QString> &floatingForegroundHex(const FloatingObjectHost &host);
void setFloatingForegroundHex(FloatingObjectHost &host, const std::optional<QString> &hex);
// The note's footnotes, and the history its object changes are steps of.
FloatingFootnotes &floatingFootnotes(const FloatingObjectHost &host);
NoteUndo *floatingUndo(const FloatingObjectHost &host);
// Shows the footnote an object carries in its balloon.
void openFloatingFootnoteBalloon(FloatingObjectHost &host, const QUuid &footnoteID);
// The text wraps around the views' frames as they are now; the text view grows to hold the
// lowest object.
void updateFloatingWrap(FloatingObjectHost &host);
void updateFloatingHeight(FloatingObjectHost &host);
// A multi-selection drag led by the object: the others follow its view; on release their
// positions are committed, false when it led no such drag.
void continueFloatingMultiDrag(FloatingObjectHost &host, const QUuid &dragged);
bool endFloatingMultiDrag(FloatingObjectHost &host, const QUuid &dragged);
// Every kind lays its views out again when the text column's width changed.
void floatingLayoutWidthMayHaveChanged(FloatingObjectHost &host);

// What opening a note reference's target does; unset does nothing.
void setFloatingNoteReferenceOpener(FloatingObjectHost &host,
                                    std::function<void(const QUuid &noteID)> open);
// What a note reference shows of its target; unset knows nothing.
void setFloatingNoteReferenceInfoResolver(
    FloatingObjectHost &host,
    std::function<std::optional<FloatingNoteReferenceInfo>(const QUuid &noteID)> resolve);
// Where new objects and the kinds already installed find the user's defaults (block themes,
// sticker and checklist settings); a kind installed later takes them from the host, so the
// note's first paint installs no kind it does not show.
void setFloatingUserDefaults(FloatingObjectHost &host, UserDefaults *defaults);
// Every kind's list from the note, and every kind's reconcile run again with its records.
void loadFloatingObjects(FloatingObjectHost &host, const NoteRecord &record);
// Where every change to a kind's list goes, as one mutation of the note's record; unset: nowhere.
void setFloatingRecordMutationHandler(
    FloatingObjectHost &host,
    std::function<void(const std::function<void(NoteRecord &)> &mutation)> handler);
void reconcileFloatingObjects(FloatingObjectHost &host);
// Every live view shows itself as an export draws it; the step returned gives back the
// selection.
std::function<void()> enterFloatingExportLook(FloatingObjectHost &host);
