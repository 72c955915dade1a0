#pragma once

#include "editor/textview/MirvoTextView.h"

// The view restyles its own text: no content change is reported and the document's edits
// join the current undo step instead of making one.
class MirvoTextView::ProgrammaticChange
{
public:
    explicit ProgrammaticChange(MirvoTextView &view);
    ~ProgrammaticChange();
    ProgrammaticChange(const ProgrammaticChange &) = delete;
    ProgrammaticChange &operator=(const ProgrammaticChange &) = delete;

private:
    MirvoTextView &m_view;
};

// A command edits the text and reports the change itself, once.
class MirvoTextView::CommandChange
{
public:
    explicit CommandChange(MirvoTextView &view) : m_view(view) { ++m_view.m_commandDepth; }
    ~CommandChange() { --m_view.m_commandDepth; }
    CommandChange(const CommandChange &) = delete;
    CommandChange &operator=(const CommandChange &) = delete;

private:
    MirvoTextView &m_view;
};
