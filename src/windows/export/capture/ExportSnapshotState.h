#pragma once

#include <QtCore/QList>
#include <functional>

class MirvoTextView;
class QWidget;

// The look of a note for an export picture: none of the marks that only serve editing (the
// selection, the caret, selected objects, cells, checklist rows and ideas, the title
// placeholder and close button, live video pictures), and everything put back afterwards.

// The text views under a view, depth first from the view itself, each once: text edits and
// line edits (a title or a cell being edited).
QList<QWidget *> collectExportTextViews(QWidget &view);

// Puts the note's text view into its export look, runs the body and puts everything back,
// whatever the body returns; the body's result. The selections and typing attributes come
// back as they were, quietly: the export is no edit and no move of the caret.
bool withExportSnapshotState(MirvoTextView &textView, const std::function<bool()> &body);
