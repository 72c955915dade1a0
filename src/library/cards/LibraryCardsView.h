#pragma once

#include "library/view/LibraryPresentationActions.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySection.h"

#include <QtWidgets/QWidget>
#include <functional>

class LibraryCardDragController;
class LibraryNoteCard;
class LibrarySelection;
class QScrollArea;
struct LibraryCardServices;

// The library's card presentation: a vertically scrolling grid of note cards in equal columns
// (gridMetrics), one card per item in display order. Cards exist only for rows near the
// viewport and are kept per note id, so hover and a rename survive a re-layout; a new section
// or sort rebuilds them. Clicks, Shift and Ctrl, arrows, WASD, Space and Ctrl+A change the
// shared selection; a rubber band on empty space selects what it covers and scrolls at the
// edges; a card dragged 6 pt reorders or files the cards it carries. Every item's slot, its card
// made or not, goes to the drag controller in library-window coordinates after every layout,
// scroll and resize.
class LibraryCardsView final : public QWidget
{
    Q_OBJECT

public:
    struct Actions : LibraryPresentationActions
    {
        // Moves the payload as the drag of `dragged` onto `target` plans; answers the new
        // order, the order on show when nothing moved, or nothing without a manual order.
        std::function<QList<QUuid>(const QList<QUuid> &payload, const QUuid &dragged,
                                   const QUuid &target)>
            moveCards;
        // Files the notes into a sidebar section (folder, unfiled, stacks).
        std::function<void(const QList<QUuid> &ids, const LibrarySection &section)> fileIntoFolder;
    };

    struct Inputs
    {
        QList<LibraryItem> items;
        // Trimmed; a change scrolls to the top.
        QString searchQuery;
        LibrarySection section;
        // The stored sort key; with the section it names the grid's cards.
        QString pageToken;
        bool selectMode = false;
        bool canReorder = false;
        bool showReminderCaption = false;
        bool badgesOnLeft = false;
        bool isDark = false;
    };

    LibraryCardsView(LibrarySelection &selection, LibraryCardDragController &dragController,
                     const LibraryCardServices &services, Actions actions,
                     QWidget *parent = nullptr);
    ~LibraryCardsView() override;

    void setInputs(Inputs inputs);
    const Inputs &inputs() const;
    // The window's live resize: no frames, no animations, no drag, no hover effects meanwhile.
    void setLiveResizing(bool resizing);

    // Stores the title a card's open rename holds (the window is closing).
    void commitOpenRename();

    // The card shown for the note; none while its row is far from the viewport.
    LibraryNoteCard *card(const QUuid &noteID) const;
    QScrollArea &scrollArea() const;

Q_SIGNALS:
    // The cards took their places (layout, scroll, resize); their slots are reported.
    void cardsPlaced();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};
