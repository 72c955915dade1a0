#pragma once

#include <QtGui/QTextOption>

enum class ColumnAlignment;

// How a cell's text is laid out: its alignment (left and right whatever the writing
// direction) and whether it wraps at word boundaries or stays on one line cut with an
// ellipsis at its end.
struct CellParagraphStyle
{
    QTextOption option;
    Qt::TextElideMode elideMode = Qt::ElideNone;
};

// One of six shared styles, made on first use; nothing is made per cell.
const CellParagraphStyle &cellParagraphStyle(ColumnAlignment alignment, bool wrap);
