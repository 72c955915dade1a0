#pragma once

#include <functional>

class MirvoTextView;
class NoteWindowRegistry;
class QUuid;
struct NoteWindowRoomContext;

// Ctrl+Shift+F in a note, or its panel's code search: closes the note's panel and opens the
// search of its code blocks, which the code-block feature gives; until then nothing opens.
// Main thread only.
class CodeBlockSearch
{
public:
    explicit CodeBlockSearch(const NoteWindowRoomContext &context);

    std::function<void(MirvoTextView &)> openCodeBlockSearch;
    bool offersCodeBlockSearch() const { return bool(openCodeBlockSearch); }
    void showCodeBlockSearch(const QUuid &noteID);

private:
    NoteWindowRegistry &m_windows;
};
