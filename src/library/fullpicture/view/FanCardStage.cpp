/*
 * Keeps one graphics item per note on a scene, in step with the list of cards it is given.
 * setCards updates or makes cards, stores their callbacks and retires the cards no longer listed.
 * Positions follow from the card area and the row offset and are worked out again when either
 * changes. Between calls m_cards, m_callbacks and m_order cover the same notes. Cards look their
 * callbacks up in the stage when they call, so new ones need no rewiring.
 */
#include "library/fullpicture/view/FanCardStage.h"

#include "library/fullpicture/view/FanCardStageAccessible.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/fan/cards/FanCardFace.h"

#include <QtCore/QSet>
#include <QtGui/QAccessible>
#include <QtWidgets/QGraphicsScene>
#include <cstdlib>

FanCardStage::FanCardStage(Scheduler &scheduler, FaceFactory makeFace, QWidget *parent)
    : QGraphicsView(parent), m_scheduler(scheduler), m_makeFace(std::move(makeFace)),
      m_scene(new QGraphicsScene(this))
{
    FanCardStageAccessible::install();
    setScene(m_scene);
    // No frame, no scroll bars and a top left alignment keep a scene point at the same coordinates
    // in the viewport.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view and the scene paint no background of their own; only the viewport fills one.
    viewport()->setAutoFillBackground(false);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setFocusPolicy(Qt::ClickFocus);
    // A default that the owner may replace, and may also leave empty: an empty function counts as
    // no reader.
    screenReaderRunning = [] {
        return QAccessible::isActive();
    };
    m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
}

FanCardStage::~FanCardStage()
{
    // While the callbacks the cards call on their way out are still here: first the cards
    // already taken off the scene and waiting to be deleted, then the shown ones.
    qDeleteAll(findChildren<FanCardSlot *>(Qt::FindDirectChildrenOnly));
    // Emptied before the deletion, so that a callback running meanwhile and asking for a card
    // finds none instead of one half destroyed.
    const QHash<QUuid, FanCardSlot *> cards = std::exchange(m_cards, {});
    qDeleteAll(cards);
}

void FanCardStage::setCards(const QList<Card> &cards, std::optional<FanMotion> motion)
{
    QSet<QUuid> given;
    QList<QUuid> order;
    for (const Card &card : cards) {
        const QUuid &id = card.inputs.note.id;
        // A note listed twice keeps its first entry; the later one is passed over whole, callbacks
        // included.
        if (given.contains(id))
            continue;
        given.insert(id);
        order.append(id);
        // Stored before the card is made or updated, so that whatever it calls during that already
        // reaches the new callbacks.
        m_callbacks.insert(id, card.callbacks);
        if (FanCardSlot *shown = m_cards.value(id))
            shown->setInputs(card.inputs, motion);
        else
            m_cards.insert(id, makeCard(card));
        FanCardSlot &shown = *m_cards.value(id);
        // The nearer the centre, the higher: distances of -2, 0 and 1 give -2, 0 and -1, so the
        // card at 0 lies on top.
        shown.setZValue(-double(std::llabs(card.inputs.distance)));
        placeCard(shown);
    }
    // m_order still holds the previous notes here, which is how the gone ones are found; it is
    // replaced after the loop.
    for (const QUuid &id : std::as_const(m_order)) {
        if (given.contains(id))
            continue;
        // Leaving the scene, it reports through its callbacks that the pointer left its
        // controls. It goes later: this may run inside one of its own handlers.
        FanCardSlot *leaving = m_cards.take(id);
        m_scene->removeItem(leaving);
        // Must follow removeItem, since the leaving card still reports through these callbacks.
        m_callbacks.remove(id);
        // removeItem hands ownership to the caller. As a child of the stage, the card is found by
        // the destructor if the stage goes before the deferred deletion runs.
        leaving->setParent(this);
        leaving->deleteLater();
    }
    m_order = order;
    // The focused note may just have gained or lost its card.
    announceAccessibilityFocus();
}

FanCardSlot *FanCardStage::makeCard(const Card &card)
{
    const QUuid id = card.inputs.note.id;
    // Each calls what the stage holds for the note at the time, never what the card began with.
    const auto latest = [this, id]() -> const FanCardSlot::Callbacks * {
        const auto found = m_callbacks.constFind(id);
        return found == m_callbacks.cend() ? nullptr : &found.value();
    };
    // Turns a member of Callbacks into a function that looks that member up at each call, and does
    // nothing when the note has left the stage or the callback is unset.
    const auto forward = [latest](auto member) {
        return [latest, member](auto &&...arguments) {
            const FanCardSlot::Callbacks *callbacks = latest();
            if (!callbacks || !(callbacks->*member))
                return;
            // A copy: the call may give the stage new callbacks for the note.
            const auto callback = callbacks->*member;
            callback(arguments...);
        };
    };
    using C = FanCardSlot::Callbacks;
    FanCardSlot::Callbacks forwarding;
    forwarding.onTap = forward(&C::onTap);
    forwarding.onToggleFolder = forward(&C::onToggleFolder);
    forwarding.onClearFolders = forward(&C::onClearFolders);
    forwarding.onTogglePin = forward(&C::onTogglePin);
    forwarding.onToggleLock = forward(&C::onToggleLock);
    forwarding.onSetReminder = forward(&C::onSetReminder);
    forwarding.onDelete = forward(&C::onDelete);
    forwarding.onChecklistItemToggle = forward(&C::onChecklistItemToggle);
    forwarding.onEmbeddedHover = forward(&C::onEmbeddedHover);
    auto *made = new FanCardSlot(m_makeFace(), card.inputs, std::move(forwarding), m_scheduler);
    m_scene->addItem(made);
    return made;
}

void FanCardStage::placeCard(FanCardSlot &card) const
{
    // Centres the card in the area, then shifts it sideways. With the centre at x 500, a card 200
    // wide and an offset of 20, the left edge lands at 500 - 100 + 20 = 420.
    const QPointF centre = m_cardArea.center();
    card.setPos(centre.x() - FanCardSlot::cardSize.width() / 2 + m_rowOffset,
                centre.y() - FanCardSlot::cardSize.height() / 2);
}

void FanCardStage::setCardArea(const QRectF &area)
{
    m_cardArea = area;
    for (FanCardSlot *card : std::as_const(m_cards))
        placeCard(*card);
}

void FanCardStage::setRowOffset(double x)
{
    m_rowOffset = x;
    for (FanCardSlot *card : std::as_const(m_cards))
        placeCard(*card);
}

void FanCardStage::setAccessibilityFocus(const std::optional<QUuid> &noteID)
{
    m_accessibilityFocus = noteID;
    announceAccessibilityFocus();
}

void FanCardStage::announceAccessibilityFocus()
{
    // A focused note without a card gives null here, the same as no focus at all, and is announced
    // once setCards brings its card.
    FanCardSlot *focused = m_accessibilityFocus ? card(*m_accessibilityFocus) : nullptr;
    // The card is remembered even while no reader runs, so starting one later announces nothing
    // until the focused card changes.
    if (!assignIfChanged(m_announcedCard, focused))
        return;
    if (!focused || !screenReaderRunning || !screenReaderRunning())
        return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

FanCardSlot *FanCardStage::card(const QUuid &noteID) const
{
    // Null when the note has no card on the stage.
    return m_cards.value(noteID);
}

QList<FanCardSlot *> FanCardStage::cards() const
{
    QList<FanCardSlot *> shown;
    for (const QUuid &id : m_order)
        shown.append(m_cards.value(id));
    return shown;
}

void FanCardStage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The scene rectangle has to follow the viewport, or the view would begin to scroll and the
    // two coordinate systems would part.
    m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
}
