#pragma once

#include "model/appearance/StickyColor.h"

#include <QtWidgets/QAbstractButton>

// One theme of the note colour picker: its swatch and name, a check mark on the note's theme,
// a highlight under the pointer and, there too, a red button that hides the theme. A click on
// the row applies the theme. While the list scrolls the hover shows nothing, so rows passing
// under a still pointer neither flash nor offer the hide button.
class ThemePickerRow : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ThemePickerRow(StickyColor theme, QWidget *parent = nullptr);

    StickyColor theme() const { return m_theme; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setSuppressHover(bool suppress);
    void setDark(bool dark);
    bool isHovered() const { return m_hovered; }
    // Shown only while hovered and not suppressed.
    QAbstractButton *hideButton() const { return m_hide; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void hideRequested(StickyColor theme);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showHover();

    StickyColor m_theme;
    bool m_selected = false;
    bool m_suppressHover = false;
    bool m_hovered = false;
    bool m_dark = false;
    QAbstractButton *m_hide;
};
