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

class LibraryCardBadgeSign final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryCardBadgeSign(QWidget *parent);

    void showSymbol(const QString &symbolName, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

class LibraryCardBadgeButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit LibraryCardBadgeButton(QWidget *parent);

    void showSymbol(const QString &symbolName, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
