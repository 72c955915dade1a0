#pragma once

#include "model/library/stacks/LibraryStackCatalog.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtWidgets/QScrollArea>

class LibraryStackCard;
class LibraryStacksPaneState;
class QLabel;

// The Stacks pane's card area: one section per group (a header row, then the group's cards in
// rows), padded 22, 24 between sections, between a header and its cards and between rows and
// columns of cards. Cards are laid out by hand from StackCardGrid's column count, the same count
// the arrow keys use, over the viewport's width. The arrow keys walk the cards unless a text
// field has the keyboard; a press on empty space clears the selection; the keyboard target is
// kept scrolled into view.
class LibraryStacksGrid final : public QScrollArea
{
    Q_OBJECT

public:
    explicit LibraryStacksGrid(LibraryStacksPaneState &state, QWidget *parent = nullptr);

    LibraryStackCard *card(const QUuid &stackID) const { return m_cards.value(stackID); }
    QList<LibraryStackCard *> cards() const;
    // The width the columns are counted from.
    double cardAreaWidth() const;

Q_SIGNALS:
    void cardClicked(const QUuid &stackID, Qt::KeyboardModifiers modifiers);
    void cardContextMenuRequested(const QUuid &stackID, const QPoint &globalPosition);
    // A card was made for the catalogue; the pane's later parts fill its rows.
    void cardCreated(LibraryStackCard *card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void layoutContent();
    void revealCard(const QUuid &stackID);

    LibraryStacksPaneState &m_state;
    QWidget *m_content = nullptr;
    QList<QWidget *> m_headers; // one per group, in order
    QHash<QUuid, LibraryStackCard *> m_cards;
    ScheduledWork m_placeLog;
};
