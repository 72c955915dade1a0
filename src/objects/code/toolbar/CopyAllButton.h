#pragma once

#include "objects/code/toolbar/CodeToolbarButton.h"

class CodeToolbarState;
class Scheduler;

// "Copy All": puts the whole block on the clipboard (a text block's rich text beside its plain
// text, a code block's coloured RTF beside its code) and reads "Copied" for 1.1 s after each
// press; a later press never shortens the reset an earlier one set.
class CopyAllButton : public CodeToolbarButton
{
    Q_OBJECT

public:
    static constexpr double feedbackSeconds = 1.1;
    static constexpr double drawnOpacity = 0.82;

    CopyAllButton(CodeToolbarState &state, Scheduler &scheduler, QWidget *parent = nullptr);

    bool didCopy() const { return m_didCopy; }
    void copyAll();

private:
    void setDidCopy(bool copied);

    CodeToolbarState &m_state;
    Scheduler &m_scheduler;
    bool m_didCopy = false;
};
