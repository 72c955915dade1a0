#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class MirvoTextView;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

// The find bar of a note: a strip along the bottom of the text's scroll view with a field,
// previous and next, and "Done". Matching ignores letter case; every match is highlighted
// and the current one is the text's selection; previous and next wrap around. Escape or
// "Done" closes it and leaves the current match selected.
class NoteFindBar : public QWidget
{
    Q_OBJECT

public:
    // Beyond this many matches only the current one is highlighted, to keep painting cheap.
    static constexpr qsizetype maximumHighlightedMatches = 1000;

    // The bar of the view's scroll view, made on first use, shown with the field focused and
    // its text selected. None when the view sits in no scroll view.
    static NoteFindBar *open(MirvoTextView &text);
    // The bar the view's scroll view already has, if any.
    static NoteFindBar *of(const MirvoTextView &text);
    // Whether the widget is part of a find bar.
    static bool contains(const QWidget &widget);

    QLineEdit *field() const { return m_field; }
    const QList<TextRange> &matches() const { return m_matches; }
    std::optional<qsizetype> currentMatch() const { return m_current; }

    void findNext();
    void findPrevious();
    // Hides the bar and its highlights; the text takes the keyboard back.
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    NoteFindBar(MirvoTextView &text, QScrollArea &scrollView);

    void applyColors();
    void placeInScrollView();
    // Finds every match again; the current one becomes the first at or after `from`.
    void refreshMatches(qsizetype from);
    void step(int direction);
    void selectCurrentMatch();
    void highlightMatches();
    void updateCount();

    QPointer<MirvoTextView> m_text;
    QScrollArea &m_scrollView;
    QLineEdit *m_field;
    QLabel *m_count;
    QToolButton *m_previous;
    QToolButton *m_next;
    QPushButton *m_done;
    QColor m_matchHighlight;
    QList<TextRange> m_matches;
    std::optional<qsizetype> m_current;
};
