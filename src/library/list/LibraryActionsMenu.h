#pragma once

#include <QtWidgets/QToolButton>
#include <functional>

class QMenu;

// The small borderless button that opens a note's actions menu, filled afresh by `fillMenu`
// each time it opens. Tooltip and accessible name "Note Actions". The label is the button's
// own icon or text; the tint colours its text, and an icon is given already tinted.
class LibraryActionsMenu final : public QToolButton
{
    Q_OBJECT

public:
    using FillMenu = std::function<void(QMenu &menu)>;

    explicit LibraryActionsMenu(QWidget *parent = nullptr);

    void setFillMenu(FillMenu fillMenu);
    void setTint(const QColor &tint);

protected:
    // Without the menu arrow: the label alone says what the button does.
    void initStyleOption(QStyleOptionToolButton *option) const override;

private:
    void refillMenu();

    QMenu *m_menu = nullptr;
    FillMenu m_fillMenu;
};
