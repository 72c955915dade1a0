#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>

class QScrollBar;

// The slash palette: a list of commands under the caret, each row its symbol, title and, at the
// right, its "/" hint (a Return glyph on the chosen row instead, for a typed Markdown token),
// after a checkmark when the command's state is on. The chosen row is washed in the accent
// colour (the palette's Highlight) with its symbol in the accent. A tool window that never takes
// activation, so typing stays in the note. 30 points a row, seven rows shown, the rest reached
// with the wheel or the scroll bar shown beside them; 272 to 360 points wide. Assistive tools
// read each row as a button named by its title (", On" after it when its state is on).
class SlashPaletteView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 30;
    static constexpr int shownRows = 7;
    static constexpr int minimumWidth = 272;
    static constexpr int maximumWidth = 360;

    struct Row
    {
        QString title;
        // A symbol name; a row without a known symbol leaves its place empty.
        QString icon;
        // At the right, in a fixed-width face ("/table").
        QString hint;
        // The command's state is on: a checkmark before the hint.
        bool active = false;
    };

    explicit SlashPaletteView(QWidget *noteWindow);

    // 30·min(max(n, 1), 7) + 8.
    static int heightFor(qsizetype rows);
    // Title + 45 + 6 + 14 with a checkmark + the hint (14 for the Return glyph) + 12, the widest
    // row rounded up and kept within 272 to 360.
    int widthFor(const QList<Row> &rows, bool markdownMode) const;
    void setRows(const QList<Row> &rows, int chosen, bool markdownMode);
    // Another row chosen, scrolled to the middle of the list when `scroll` (keys moving).
    void setChosen(int chosen, bool scroll);
    const QList<Row> &rows() const { return m_rows; }
    int chosen() const { return m_chosen; }
    bool isMarkdownMode() const { return m_markdownMode; }
    int firstShownRow() const { return m_firstShown; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    // A row's name for assistive tools.
    QString accessibleRowName(int index) const;
    QRect rowRect(int index) const;

    // A click on a row.
    std::function<void(int)> onRow;
    // The pointer moved over a row; the point is global.
    std::function<void(int, const QPoint &)> onHover;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowAt(const QPointF &point) const;
    void scrollTo(int firstShown);
    QFont titleFont(bool chosen) const;
    QFont hintFont() const;
    QList<Row> m_rows;
    int m_chosen = 0;
    int m_firstShown = 0;
    bool m_markdownMode = false;
    QScrollBar *m_scrollBar = nullptr;
};
