#pragma once

#include <QtWidgets/QWidget>

class QHBoxLayout;

// A toolbar row of the block editor: a search field, one control beside it and a group of
// controls. On one line while that fits, the search field taking what the others leave; else
// the search field, kept between its narrow limits, and its neighbour over the group, which may
// wrap onto further lines when its layout can.
class CodeToolbarRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int searchMinimumWidth = 160;
    static constexpr int searchMaximumNarrowWidth = 340;
    static constexpr int groupSpacing = 14;
    static constexpr int lineSpacing = 10;

    // The least width at which everything fits on one line.
    int wideWidth() const;
    bool isWide() const { return m_wide; }

    QWidget *searchField() const { return m_search; }
    // The controls after the search field's neighbour, on the second line when narrow.
    QWidget *controls() const { return m_controls; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    struct Arrangement
    {
        // Between the neighbour and the group while on one line.
        int leadSpacing = groupSpacing;
        // The two lines are centred rather than starting at the leading edge.
        bool centresLines = false;
    };

    CodeToolbarRow(QWidget *searchField, Arrangement arrangement, QWidget *parent);
    // The neighbour and the group, once, from the constructor of the row.
    void setContent(QWidget *lead, QWidget *controls);

    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(bool wide);

    QWidget *m_search;
    QWidget *m_lead = nullptr;
    QWidget *m_controls = nullptr;
    Arrangement m_arrangement;
    QHBoxLayout *m_firstLine = nullptr;
    QHBoxLayout *m_secondLine = nullptr;
    bool m_wide = false;
    bool m_arranged = false;
};
