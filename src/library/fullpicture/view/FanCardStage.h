#pragma once

#include "model/fan/FanMotion.h"
#include "widgets/fan/cards/FanCardSlot.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QGraphicsView>
#include <functional>
#include <optional>

class FanCardFace;
class QGraphicsScene;
class Scheduler;

// The fan's cards on a clear graphics view: one FanCardSlot per shown note, centred in the card
// area and posed by its distance, the centred card on top, the whole row shifted sideways by
// the wall bounce. Presses on no card go on to the parent, which owns the fan's background.
// The scene's coordinates are the viewport's. Takes the keyboard on a click, so that the
// quick-jot field inside the centred card can have it. Assistive tools find the cards as its
// children, and hear which one has their focus.
class FanCardStage final : public QGraphicsView
{
    Q_OBJECT

public:
    using FaceFactory = std::function<FanCardFace *()>;
    struct Card
    {
        FanCardSlot::Inputs inputs;
        FanCardSlot::Callbacks callbacks;
    };

    FanCardStage(Scheduler &scheduler, FaceFactory makeFace, QWidget *parent = nullptr);
    ~FanCardStage() override;

    // Shows exactly these cards, by note: new notes get a card, gone ones lose theirs, the rest
    // take the new inputs, moving to new distances over `motion` (at once without one). A card
    // always calls the callbacks it was last given.
    void setCards(const QList<Card> &cards, std::optional<FanMotion> motion);
    // The card area within the stage, in the stage's coordinates.
    void setCardArea(const QRectF &area);
    QRectF cardArea() const { return m_cardArea; }
    void setRowOffset(double x);
    double rowOffset() const { return m_rowOffset; }
    // The note whose card has the assistive focus; a change is announced while a screen reader
    // runs.
    void setAccessibilityFocus(const std::optional<QUuid> &noteID);
    std::optional<QUuid> accessibilityFocus() const { return m_accessibilityFocus; }
    // Whether a screen reader runs; the owner lends its own.
    std::function<bool()> screenReaderRunning;

    FanCardSlot *card(const QUuid &noteID) const;
    // In the order last given.
    QList<FanCardSlot *> cards() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FanCardSlot *makeCard(const Card &card);
    void placeCard(FanCardSlot &card) const;
    void announceAccessibilityFocus();

    Scheduler &m_scheduler;
    FaceFactory m_makeFace;
    QGraphicsScene *m_scene;
    QHash<QUuid, FanCardSlot *> m_cards;
    QHash<QUuid, FanCardSlot::Callbacks> m_callbacks;
    QList<QUuid> m_order;
    QRectF m_cardArea;
    double m_rowOffset = 0;
    std::optional<QUuid> m_accessibilityFocus;
    // The card last announced, so that a card made again for the same note is announced too.
    QPointer<FanCardSlot> m_announcedCard;
};
