#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtWidgets/QAbstractButton>

// One note of a keyword shelf: a 132 x 92 rounded tile in the note's own paper (its gradient
// when the top colour differs), its title in the note's font, bold at 14 pt, up to three lines
// in its text colour made readable on the paper, and a "#" badge in the corner when the note
// carries the keyword as a pill. The outline strengthens under the pointer. A click opens the
// note.
class KeywordNoteSquircle final : public QAbstractButton
{
public:
    static constexpr int tileWidth = 132;
    static constexpr int tileHeight = 92;

    KeywordNoteSquircle(const KeywordIndex::NoteSummary &note, bool isAnchor,
                        QWidget *parent = nullptr);

    bool isAnchor() const { return m_isAnchor; }
    bool isHovered() const { return m_hovered; }
    QColor textColor() const;
    QColor borderColor() const;
    QFont titleFont() const;
    // The paper's top and bottom colours; equal for a solid fill.
    QColor topColor() const;
    QColor paperColor() const;

    QSize sizeHint() const override { return {tileWidth, tileHeight}; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    KeywordIndex::NoteSummary m_note;
    bool m_isAnchor;
    bool m_hovered = false;
};

// The tile after a shelf's shown notes: "+N more", which shows N more.
class KeywordMoreNotesTile final : public QAbstractButton
{
public:
    KeywordMoreNotesTile(qsizetype count, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
