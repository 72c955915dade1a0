#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <functional>

// The faint label after a line typed as a reminder: the alarm symbol, when it fires (or "Set
// reminder"), the repeat symbol when it repeats and the Return symbol, drawn at low opacity.
// Its font's points are pixels, as in the note's text. Symbols are SymbolRegistry art at 0.72
// of the font's size, centred on its capitals. While it has a click action a press on it, or
// within 5 px beside it and 3 px above or below it, runs that action: the widget reaches that
// far around the label it draws.
class ReminderSuggestGhostView final : public QWidget
{
    Q_OBJECT

public:
    // A stretch of text, or one symbol when `symbol` names one.
    struct Run
    {
        QString text;
        QString symbol;
        double alpha = 0.4;
        bool operator==(const Run &) const = default;
    };
    // Two spaces, the alarm symbol, a space, the label, a space and the repeat symbol when it
    // repeats, two spaces and the Return symbol; the Return symbol fainter than the rest.
    static QList<Run> ghostRenderText(const QString &label, bool repeats);
    // Whole points, rounded up.
    static QSize measure(const QList<Run> &runs, const QFont &font);

    explicit ReminderSuggestGhostView(QWidget *parent = nullptr);

    void configure(const QString &label, bool repeats, const QFont &font, const QColor &colour,
                   const QString &accessibleValue);
    // The text runs only, without the symbols.
    QString renderedText() const;
    const QList<Run> &runs() const { return m_runs; }
    // The label's own size, without the margin that takes clicks.
    QSize sizeHint() const override { return m_measured; }
    // Where the label lies in the parent; placing it moves the margin along.
    QRect labelGeometry() const { return contentsRect().translated(pos()); }
    void placeLabelAt(QPoint topLeft);

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<Run> m_runs;
    QFont m_font;
    QColor m_colour;
    QSize m_measured;
};
