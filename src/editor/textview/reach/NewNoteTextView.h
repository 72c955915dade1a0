#pragma once

#include <memory>

class QTextEdit;
class QWidget;

// A new note text view outside a note, for tools and benches; asNoteTextView()
// (NoteTextViewLookup.h) gives the view.
std::unique_ptr<QTextEdit> makeNoteTextView(QWidget *parent = nullptr);
