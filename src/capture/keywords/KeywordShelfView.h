#pragma once

#include "capture/keywords/KeywordShelfActions.h"
#include "model/keywords/KeywordShelves.h"

#include <QtWidgets/QWidget>

class KeywordShelfFlow;
class QAbstractButton;

// One keyword's shelf: a header with the term in a capsule (which selects the keyword), its
// note count, a rule and, once paged, "Show Less"; under it the tiles of the shelf's notes,
// 16 apart, the first `visibleLimit` of them and then a tile for the next page. Each tile's
// menu opens its note or all of them, or shows the keyword in the graph.
class KeywordShelfView final : public QWidget
{
    Q_OBJECT

public:
    KeywordShelfView(KeywordShelves::Shelf shelf, KeywordShelfActions actions,
                     qsizetype visibleLimit = KeywordShelves::initialLimit,
                     QWidget *parent = nullptr);

    const KeywordShelves::Shelf &shelf() const { return m_shelf; }
    qsizetype visibleLimit() const { return m_visibleLimit; }
    void setVisibleLimit(qsizetype limit);

    // The tiles in order, the more-notes tile last when there is one.
    QList<QAbstractButton *> tiles() const;
    QAbstractButton *moreTile() const;
    QAbstractButton *showLessButton() const { return m_showLess; }
    QAbstractButton *termButton() const { return m_term; }

Q_SIGNALS:
    // The tiles changed, and with them the shelf's height.
    void paged();

private:
    QWidget *makeHeader();
    void fillTiles();
    void showMenu(QAbstractButton &tile, const QUuid &noteID, const QPoint &position);

    KeywordShelves::Shelf m_shelf;
    KeywordShelfActions m_actions;
    qsizetype m_visibleLimit;
    QAbstractButton *m_term = nullptr;
    QAbstractButton *m_showLess = nullptr;
    QWidget *m_tiles = nullptr;
    KeywordShelfFlow *m_flow = nullptr;
};
