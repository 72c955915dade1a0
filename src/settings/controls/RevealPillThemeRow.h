#pragma once

#include "model/appearance/StickyColor.h"
#include "widgets/buttons/HoverButton.h"

// One theme in the pill colour picker's list: a round swatch of the theme's paper ringed in its
// accent, its name, and a check mark when it is the current choice; a faint highlight under
// the pointer. A click only reports; the owner decides what choosing the theme does.
class RevealPillThemeRow final : public HoverButton
{
    Q_OBJECT

public:
    explicit RevealPillThemeRow(StickyColor theme, QWidget *parent = nullptr);

    StickyColor theme() const { return m_theme; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    StickyColor m_theme;
    bool m_selected = false;
};
