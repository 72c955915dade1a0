#pragma once

#include <QtWidgets/QMenu>

class TrailingSymbolMenuItemView;

// A menu whose actions may carry a TrailingSymbolMenuItemView: those rows are sized and drawn
// by the row, the others as the style draws them. Arrows, Return and accessibility work as in
// any menu because every row is still a QAction.
class SymbolRowMenu : public QMenu
{
    Q_OBJECT
public:
    explicit SymbolRowMenu(const QString &title = {}, QWidget *parent = nullptr);

    // The row whose style option was made last: the style's size or draw call that follows is
    // for it.
    TrailingSymbolMenuItemView *styledRow() const { return m_styledRow; }
    const QAction *pressedAction() const { return m_pressed; }

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setPressed(const QAction *action);

    mutable TrailingSymbolMenuItemView *m_styledRow = nullptr;
    const QAction *m_pressed = nullptr;
};
