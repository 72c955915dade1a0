/*
 * Presents the card stage to assistive tools as a group with its cards as children. A factory
 * registered with QAccessible answers for a stage directly, and for a card by searching the views
 * of the card's scene for a stage. The group keeps no list of its own and asks the stage for its
 * cards at each call, so it follows setCards without being told.
 */
#include "library/fullpicture/view/FanCardStageAccessible.h"

#include "library/fullpicture/view/FanCardStage.h"
#include "widgets/fan/cards/FanCardAccessible.h"

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QGraphicsScene>
#include <algorithm>
#include <mutex>

namespace {

// The stage's own widgets (its viewport, the hidden scroll bars) are no part of what it shows.
class FanCardStageInterface final : public QAccessibleWidget
{
public:
    explicit FanCardStageInterface(FanCardStage *stage)
        : QAccessibleWidget(stage, QAccessible::Grouping)
    {}

    int childCount() const override { return int(stage()->cards().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<FanCardSlot *> cards = stage()->cards();
        if (index < 0 || index >= cards.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(cards.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // An object that is not a card casts to null, which matches no card, so the answer is -1.
        return int(stage()->cards().indexOf(qobject_cast<FanCardSlot *>(child->object())));
    }

    // The topmost card under the point, in screen coordinates.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QList<FanCardSlot *> cards = stage()->cards();
        // Highest first, so the first hit is the one on top. The stable sort leaves cards of equal
        // height in row order.
        std::ranges::stable_sort(cards, [](const FanCardSlot *a, const FanCardSlot *b) {
            return a->zValue() > b->zValue();
        });
        for (FanCardSlot *card : cards) {
            QAccessibleInterface *element = QAccessible::queryAccessibleInterface(card);
            if (element && element->rect().contains(x, y))
                return element;
        }
        return nullptr;
    }

private:
    FanCardStage *stage() const { return static_cast<FanCardStage *>(widget()); }
};

QAccessibleInterface *fanCardStageAccessible(const QString &, QObject *object)
{
    if (auto *stage = qobject_cast<FanCardStage *>(object))
        return new FanCardStageInterface(stage);
    auto *card = qobject_cast<FanCardSlot *>(object);
    // A card already taken off its scene gets no interface from here, even though it still exists
    // until its deferred deletion.
    if (!card || !card->scene())
        return nullptr;
    for (QGraphicsView *view : card->scene()->views()) {
        // Asking for the stage's interface may come back into this factory, where the first branch
        // answers it.
        if (auto *stage = qobject_cast<FanCardStage *>(view))
            return new FanCardAccessible(*card, QAccessible::queryAccessibleInterface(stage));
    }
    return nullptr;
}

} // namespace

void FanCardStageAccessible::install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(fanCardStageAccessible); });
}
