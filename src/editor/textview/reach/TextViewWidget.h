#pragma once

#include <memory>

class MirvoTextView;
class QTextEdit;
class QWidget;

// A note's text view as the text edit it is, for callers that hold it without its class.

// A new note text view outside a note, for tools and benches; asNoteTextView() gives the view.
std::unique_ptr<QTextEdit> makeNoteTextView(QWidget *parent = nullptr);
QTextEdit &asTextEdit(MirvoTextView &view);
const QTextEdit &asTextEdit(const MirvoTextView &view);
