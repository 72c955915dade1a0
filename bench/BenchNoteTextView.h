#pragma once

#include <memory>

class FloatingObjectHost;
class MirvoTextView;
class QTextEdit;

// A note text view outside a note, as the benches drive it: the widget to show (a scroll view
// takes it with release()), the view the editor's parts take and the host its objects sit in.
// Made in its own library so that the benches reach none of the view's headers.
struct BenchNoteTextView
{
    BenchNoteTextView();

    std::unique_ptr<QTextEdit> edit;
    MirvoTextView &view;
    FloatingObjectHost &host;
};
