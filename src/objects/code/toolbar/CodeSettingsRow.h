#pragma once

#include "objects/code/toolbar/CodeToolbarRow.h"

class CodeTextBridgeCoordinator;
class CodeToolbarButton;
class CodeToolbarMenuButton;
class CodeToolbarState;
class CopyAllButton;
class Scheduler;

// A code block's toolbar row: the find bar, then the syntax language, Wrap Lines, Line
// Numbers, the tab size, "Copy All", the theme and the more-actions menu. On one line while
// that fits; else the find bar and the language over the rest, which go on to a further line
// where even they do not fit side by side.
class CodeSettingsRow : public CodeToolbarRow
{
    Q_OBJECT

public:
    static constexpr int controlSpacing = 7;

    CodeSettingsRow(CodeToolbarState &state, CodeTextBridgeCoordinator &coordinator,
                    Scheduler &scheduler, QWidget *findBar, QWidget *parent = nullptr);

    CodeToolbarMenuButton *languagePicker() const { return m_language; }
    CodeToolbarButton *wrapLinesButton() const { return m_wrapLines; }
    CodeToolbarButton *lineNumbersButton() const { return m_lineNumbers; }
    CodeToolbarMenuButton *tabSizeMenuButton() const { return m_tabSize; }
    CopyAllButton *copyAllButton() const { return m_copyAll; }
    CodeToolbarMenuButton *themeButton() const { return m_theme; }
    CodeToolbarMenuButton *moreActionsButton() const { return m_more; }

private:
    CodeToolbarMenuButton *m_language;
    CodeToolbarButton *m_wrapLines = nullptr;
    CodeToolbarButton *m_lineNumbers = nullptr;
    CodeToolbarMenuButton *m_tabSize = nullptr;
    CopyAllButton *m_copyAll = nullptr;
    CodeToolbarMenuButton *m_theme = nullptr;
    CodeToolbarMenuButton *m_more = nullptr;
};
