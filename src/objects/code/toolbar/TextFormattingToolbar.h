#pragma once

#include "objects/code/toolbar/CodeToolbarRow.h"

class CodeTextBridgeCoordinator;
class CodeToolbarState;
class CopyAllButton;
class Scheduler;
class CodeToolbarMenuButton;

// A text block's toolbar row: its search field, then text size, the style toggles with the
// highlight menu, font, colour and alignment, the lists, "Copy All" and the theme. On one line
// while that fits; else the search field and text size take a line of their own.
class TextFormattingToolbar : public CodeToolbarRow
{
    Q_OBJECT

public:
    static constexpr int buttonSpacing = 4;

    TextFormattingToolbar(CodeToolbarState &state, CodeTextBridgeCoordinator &coordinator,
                          Scheduler &scheduler, QWidget *searchField, QWidget *parent = nullptr);

    CodeToolbarMenuButton *textSizeButton() const { return m_textSize; }
    CopyAllButton *copyAllButton() const { return m_copyAll; }
    CodeToolbarMenuButton *themeButton() const { return m_theme; }

private:
    CodeToolbarMenuButton *m_textSize = nullptr;
    CopyAllButton *m_copyAll = nullptr;
    CodeToolbarMenuButton *m_theme = nullptr;
};
