#pragma once

#include "library/cards/GridCardSelector.h"
#include "library/cards/GridKeyboardMove.h"
#include "library/cards/LibraryCardGridMetrics.h"
#include "library/cards/LibraryCardsView.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/fan/FanPointerInteractionState.h"
#include "model/library/LibraryClickModifiers.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <optional>
#include <utility>

class GridCardCheckmark;
class LibraryCardDragGesture;
class LibraryCardMarquee;
class LibraryCardMarqueeBand;
class QKeyEvent;
class QMouseEvent;
class ScheduledTween;
struct LibraryNoteCardInputs;

// One card made for a row near the viewport, kept under its note's id.
struct LibraryCardsViewCell
{
    LibraryNoteCard *card = nullptr;
    GridCardCheckmark *checkmark = nullptr;
    ScheduledTween *slide = nullptr;
    // The slide runs from `slideFrom` to `offset`; `shown` is where the card stands now.
    Size slideFrom;
    Size offset;
    Size shown;
};

class LibraryCardsView::Private
{
public:
    Private(LibraryCardsView &view, LibrarySelection &selection,
            LibraryCardDragController &dragController, const LibraryCardServices &services,
            Actions actions);

    // --- Layout and cards (LibraryCardsView+Layout.cpp) ---------------------------------
    void layOut();
    // Makes and drops cards for the rows near the viewport and places them.
    void updateCells();
    void dropAllCells();
    // Hides and deletes cards already taken out of `cells`; this may re-enter the layout.
    void retireCards(const QList<QPointer<LibraryNoteCard>> &cards);
    QRect slotRect(qsizetype index) const;
    double topInset() const;
    void reportFrames();
    void syncDragController();

    // --- Cells (LibraryCardsView+Cells.cpp) ---------------------------------------------
    LibraryCardsViewCell makeCell(const QUuid &id);
    void refreshCellInputs();
    void refreshCellInputs(const QUuid &id, LibraryCardsViewCell &cell);
    LibraryNoteCardInputs cardInputs(const LibraryItem &item) const;
    void refreshVisibility();
    void refreshOffsets(bool animate);
    void placeCard(const QUuid &id, LibraryCardsViewCell &cell);
    // Where each card stands, in the content; then the moved ones glide from there.
    QHash<QUuid, QPoint> cardPlaces() const;
    void slideFrom(const QHash<QUuid, QPoint> &places);
    void showContextMenu(const QUuid &id, const QPoint &globalPosition);

    // --- Selection (LibraryCardsView+Selection.cpp) -------------------------------------
    void handleCardSelect(const QUuid &id, LibraryClickModifiers modifiers, bool inSelectMode);
    void handleCardOpen(const QUuid &id);
    QList<QUuid> idsToOpen(const QUuid &id) const;
    QList<QUuid> actionTargetIDs(const QUuid &id) const;
    void cancelPendingCollapse();
    void handleBackgroundTap();
    void selectForContextMenu(const QUuid &id);
    // "Open", "Move Up", "Move Down" and the note's row actions, for assistive technology.
    LibraryNoteCard::AccessibleActions accessibleActions(const QUuid &id);
    void accessibilityOpen(const QUuid &id);
    void accessibilityMove(const QUuid &id, int step);

    // --- Keys and scrolling (LibraryCardsView+Keys.cpp) ---------------------------------
    bool handleKey(const QKeyEvent &event);
    bool isTextBeingEdited() const;
    void moveSelection(GridMoveDirection direction);
    void selectAndAnnounce(qsizetype index);
    bool openSelection();
    void revealAnchor();
    void scrollToTop();
    void focusGridUnlessEditing();

    // --- Pointer (LibraryCardsView+Pointer.cpp) -----------------------------------------
    bool handleCardEvent(const QUuid &id, QEvent &event);
    bool handleContentEvent(QEvent &event);
    Point windowPoint(const QWidget &widget, const QMouseEvent &event) const;
    void cancelCardPress();

    LibraryCardsView &q;
    LibrarySelection &selection;
    LibraryCardDragController &drag;
    const LibraryCardServices &services;
    Actions actions;
    Inputs inputs;
    QList<QUuid> orderedIDs;
    QHash<QUuid, qsizetype> indexByID;
    // The section and sort the cards were made for.
    std::optional<std::pair<LibrarySection, QString>> identity;
    LibraryCardGridMetrics metrics;
    bool liveResizing = false;
    int navGeneration = 0;
    GridCardSelector selector;
    FanPointerInteractionState pointer;

    QScrollArea *scrollArea = nullptr;
    QWidget *content = nullptr;
    LibraryCardDragGesture *gesture = nullptr;
    LibraryCardMarquee *marquee = nullptr;
    LibraryCardMarqueeBand *band = nullptr;
    ScheduledTween *scrollTween = nullptr;
    QHash<QUuid, LibraryCardsViewCell> cells;
    // The card the left button went down on, kept made until the button comes up.
    std::optional<QUuid> pressedCard;
    // A left press on empty space; whether it has become a band.
    bool backgroundPressed = false;
    bool backgroundBanded = false;
    QPointer<QMenu> menu;
};
