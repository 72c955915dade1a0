#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>

// The slash palette: a list of commands under the caret, each row its symbol, title and hint, the
// chosen row washed in the accent colour with its symbol in the accent, in a tool window that
// never takes activation (typing stays in the note). 30 points a row, at most seven rows shown,
// 272 to 360 points wide.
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
    };

    explicit SlashPaletteView(QWidget *noteWindow);

    // 30·min(n, 7) + 8.
    static int heightFor(qsizetype rows);
    void setRows(const QList<Row> &rows, int chosen);
    const QList<Row> &rows() const { return m_rows; }
    int chosen() const { return m_chosen; }

    // A click on a row.
    std::function<void(int)> onRow;
    // The pointer moved over a row; the point is global.
    std::function<void(int, const QPoint &)> onHover;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int rowAt(const QPointF &point) const;
    QFont titleFont(bool chosen) const;
    QFont hintFont() const;
    QList<Row> m_rows;
    int m_chosen = 0;
    int m_firstShown = 0;
};
