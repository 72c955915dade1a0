#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

// The symbols of a note card's badge group (the lock, the star, the reminders alarm or "zzz"),
// drawn from the title chrome's own outlines, centred in the widget, whose object name is the
// symbol's. A sign lets every click through to the card; the reminders badge is a button.
namespace LibraryCardBadgeGlyph {

inline constexpr double pointSize = 10;

void paint(QWidget &widget, const QColor &color);

} // namespace LibraryCardBadgeGlyph

// A badge symbol drawn in the middle of a `Base` widget named after the symbol.
template<class Base> class LibraryCardBadgeGlyphView : public Base
{
public:
    using Base::Base;

    void showSymbol(const QString &symbolName, const QColor &color)
    {
        this->setObjectName(symbolName);
        m_color = color;
        this->update();
    }

protected:
    void paintEvent(QPaintEvent *) override { LibraryCardBadgeGlyph::paint(*this, m_color); }

private:
    QColor m_color;
};

// A badge symbol that lets every click through to the card.
class LibraryCardBadgeSign final : public LibraryCardBadgeGlyphView<QWidget>
{
    Q_OBJECT

public:
    using LibraryCardBadgeGlyphView::LibraryCardBadgeGlyphView;
};

// Takes no focus and shows the pointing hand.
class LibraryCardBadgeButton final : public LibraryCardBadgeGlyphView<QAbstractButton>
{
    Q_OBJECT

public:
    explicit LibraryCardBadgeButton(QWidget *parent);
};
