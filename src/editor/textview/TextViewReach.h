#pragma once

#include <memory>
#include <optional>

class AttachmentIntakeServices;
class FloatingObjectHost;
class FloatingSelection;
class MirvoTextView;
class NoteDocumentLayout;
class NoteUndo;
class QColor;
class QObject;
class QUuid;
class QScrollArea;
class QString;
class QTextEdit;
class QWidget;
class Scheduler;
class TitleStripForObjects;
struct TextRange;

// What callers that hold a note's text view reach of it without its class: the widget it is,
// its text, its undo history, its delays, its colours, its imports and what the floating objects
// ask of it. Parts with a header of their own are reached through it (their of()).

// A new note text view outside a note, for tools and benches; asNoteTextView() gives the view.
std::unique_ptr<QTextEdit> makeNoteTextView(QWidget *parent = nullptr);
QTextEdit &asTextEdit(MirvoTextView &view);
const QTextEdit &asTextEdit(const MirvoTextView &view);
// The widget as a note's text view; none for any other widget.
MirvoTextView *asNoteTextView(QWidget *widget);
// The first note text view among the object's descendants, as a widget; none without one.
QWidget *findNoteTextView(const QObject &root);
// The text as MirvoTextView::string() gives it.
QString noteText(const MirvoTextView &view);
// The selection, and setting it as the user or a command does (MirvoTextView::setSelectedRange).
TextRange selectedRange(const MirvoTextView &view);
void setSelectedRange(MirvoTextView &view, const TextRange &range);
NoteUndo *noteUndo(MirvoTextView &view);
// The layout of the note's text, installed with the view.
NoteDocumentLayout *noteLayout(const MirvoTextView &view);
Scheduler &textViewScheduler(const MirvoTextView &view);
void setTextViewScheduler(MirvoTextView &view, Scheduler &scheduler);
// The uptime the scroll guard compares with.
double systemUptime(const MirvoTextView &view);
QColor noteTextColor(const MirvoTextView &view);
std::optional<QColor> notePaperColor(const MirvoTextView &view);
double noteTextOpacity(const MirvoTextView &view);
// The scroll view the view sits in; none outside one.
QScrollArea *enclosingScrollArea(const MirvoTextView &view);
// The note around the editor for imports; none outside a note.
const std::shared_ptr<AttachmentIntakeServices> &intakeServices(const MirvoTextView &view);
// The objects' side: their host, the width their frames are computed against, their selection
// and the title strip as they reach it.
FloatingObjectHost &floatingObjectHost(const MirvoTextView &view);
double floatingLayoutWidth(const MirvoTextView &view);
// The top of the part of the view the scroll view shows.
double visibleTop(const MirvoTextView &view);
// Brings a just-inserted object into sight on the next turn (MirvoTextView::revealInsertedObject).
void revealInsertedObject(MirvoTextView &view, const QUuid &id);
FloatingSelection &floatingSelection(const MirvoTextView &view);
TitleStripForObjects &titleStripForObjects(const MirvoTextView &view);
