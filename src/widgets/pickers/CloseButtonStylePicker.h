#pragma once

#include "model/preferences/CloseButtonXStyle.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class CloseButtonStyleGlyphView;
class QLabel;
class QMenu;

// The pop-up with which the user picks the close-button style: it shows the chosen style's
// glyph and name, and offers the eight styles in a menu that checks the chosen one.
class CloseButtonStylePicker : public QAbstractButton, public AccessibleValueText
{
    Q_OBJECT

public:
    explicit CloseButtonStylePicker(QWidget *parent = nullptr);

    CloseButtonXStyle selection() const { return m_selection; }
    // The host's own change; not reported back.
    void setSelection(CloseButtonXStyle style);
    void setGlyphColor(const QColor &color);
    // The menu it shows, built afresh for the current selection.
    QMenu *makeMenu();

    QString accessibleValueText() const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    // The user chose a style from the menu (possibly the one already chosen).
    void styleChosen(CloseButtonXStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showMenu();

    CloseButtonXStyle m_selection = CloseButtonXStyle::Classic;
    CloseButtonStyleGlyphView *m_glyph;
    QLabel *m_name;
};
