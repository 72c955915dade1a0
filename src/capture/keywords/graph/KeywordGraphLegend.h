#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class KeywordGraphHover;

// The 36-point bar along the foot of the keyword graph. At rest it shows the kinds of line the
// display switches let the canvas draw (same paragraph always, same note and note link when
// shown), or "Keyword connections" where they do not fit; while the pointer rests on a node it
// names the node and says how to open it. Painted.
class KeywordGraphLegend final : public QWidget
{
public:
    static constexpr int legendHeight = 36;

    explicit KeywordGraphLegend(KeywordGraphHover &hover, QWidget *parent = nullptr);

    void setSwitches(bool showsNotes, bool showsSameNoteLinks);

    // What shows now: the rows' texts, the fallback, or the hovered node's label and the hint.
    QStringList shownTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Sample { paragraph, sameNote, noteLink };
    struct Row
    {
        Sample sample;
        QString text;
    };

    QList<Row> rows() const;
    double rowsWidth() const;
    void drawSample(QPainter &painter, Sample sample, QPointF at) const;

    KeywordGraphHover &m_hover;
    bool m_showsNotes = false;
    bool m_showsSameNoteLinks = false;
};
