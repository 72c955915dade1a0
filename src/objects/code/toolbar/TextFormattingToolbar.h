#pragma once

#include <QtWidgets/QWidget>

class CodeTextBridgeCoordinator;
class CodeToolbarState;
class CopyAllButton;
class QHBoxLayout;
class Scheduler;
class CodeToolbarMenuButton;

// A text block's toolbar row: its search field, then text size, the style toggles with the
// highlight menu, font, colour and alignment, the lists, "Copy All" and the theme. On one line
// while that fits; else the search field and text size take a line of their own.
class TextFormattingToolbar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int searchMinimumWidth = 160;
    static constexpr int searchMaximumNarrowWidth = 340;
    static constexpr int groupSpacing = 14;
    static constexpr int buttonSpacing = 4;
    static constexpr int lineSpacing = 10;

    TextFormattingToolbar(CodeToolbarState &state, CodeTextBridgeCoordinator &coordinator,
                          Scheduler &scheduler, QWidget *searchField, QWidget *parent = nullptr);

    // The least width at which everything fits on one line.
    int wideWidth() const;
    bool isWide() const { return m_wide; }

    QWidget *searchField() const { return m_search; }
    CodeToolbarMenuButton *textSizeButton() const { return m_textSize; }
    // The controls after text size, on the second line when narrow.
    QWidget *controls() const { return m_controls; }
    CopyAllButton *copyAllButton() const { return m_copyAll; }
    CodeToolbarMenuButton *themeButton() const { return m_theme; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(bool wide);

    QWidget *m_search;
    CodeToolbarMenuButton *m_textSize = nullptr;
    QWidget *m_controls = nullptr;
    CopyAllButton *m_copyAll = nullptr;
    CodeToolbarMenuButton *m_theme = nullptr;
    QHBoxLayout *m_firstLine = nullptr;
    QHBoxLayout *m_secondLine = nullptr;
    bool m_wide = false;
    bool m_arranged = false;
};
