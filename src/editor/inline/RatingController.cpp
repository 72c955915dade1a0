/*
 * Changes star ratings and builds their menu. Edits go through the base controller's change,
 * insert and remove, each with the name of its action, while hovering just moves the highlight.
 * The menu's items call the same methods by id, so they work on the record as it is when chosen.
 */
#include "editor/inline/RatingController.h"

#include "model/values/TranslationContext.h"

#include <QtWidgets/QMenu>

namespace {

constexpr TranslationContext ratingText("RatingController");

constexpr qint64 ratingStarPresets[] = {3, 4, 5, 7, 10};

} // namespace

RatingController::RatingController(MirvoTextView &view)
    : InlineItemController(view, AttachmentKind::Rating)
{}

void RatingController::setHover(const std::optional<QUuid> &id, const std::optional<double> &value)
{
    // Both parts are compared, so moving from 2 to 2.5 stars on one rating still updates the look,
    // while a repeat of the same pair does nothing.
    if (id == m_hoveredRatingID && value == m_hoveredValue)
        return;
    m_hoveredValue = value;
    moveLook(m_hoveredRatingID, id);
}

void RatingController::setValue(const QUuid &id, double value)
{
    // withValue gives back a whole new record, which replaces the old one inside the change.
    change(
        id, [value](InlineRating &rating) { rating = rating.withValue(value); },
        ratingText("Change Rating"));
}

void RatingController::clickStar(const QUuid &id, double value)
{
    const InlineRating *rating = find(id);
    if (!rating)
        return;
    // Clicking the value already shown clears the rating: with 3 shown, a click on 3 gives 0 and a
    // click on 2.5 gives 2.5. The exact comparison holds because half steps have exact double
    // values.
    setValue(id, value == rating->displayedValue() ? 0 : value);
}

void RatingController::setMaximum(const QUuid &id, qint64 maximum)
{
    change(
        id, [maximum](InlineRating &rating) { rating = rating.withMaximum(maximum); },
        ratingText("Set Maximum"));
}

void RatingController::setGold(const QUuid &id, bool gold)
{
    change(
        id, [gold](InlineRating &rating) { rating.isGold = gold; }, ratingText("Change Rating"));
}

std::optional<QUuid> RatingController::insertRating()
{
    return insert(InlineRating::make(), ratingText("Add Rating"));
}

void RatingController::deleteRating(const QUuid &id)
{
    remove(id, ratingText("Delete Rating"));
}

QMenu *RatingController::ratingMenu(const QUuid &id, QWidget *parent)
{
    // The menu exists before the lookup, so the caller gets a valid, if empty, menu for a rating
    // that is gone.
    auto *menu = new QMenu(parent);
    const InlineRating *rating = find(id);
    if (!rating)
        return menu;
    // The menu acts on the rating as it is when an item is chosen.
    QMenu *stars = menu->addMenu(ratingText("Stars · %1").arg(rating->maximum));
    for (const qint64 preset : ratingStarPresets) {
        QAction *item = stars->addAction(QString::number(preset));
        item->setCheckable(true);
        // A maximum outside the presets, such as 6, leaves every preset unchecked, though the
        // submenu's title still shows it.
        item->setChecked(preset == rating->maximum);
        // With the menu as context the connections end with it, but the captured controller has to
        // live as long as the menu can be used.
        QObject::connect(item, &QAction::triggered, menu,
                         [this, id, preset] { setMaximum(id, preset); });
    }
    QAction *gold = menu->addAction(ratingText("Gold Stars"));
    gold->setCheckable(true);
    gold->setChecked(rating->isGold);
    QObject::connect(gold, &QAction::triggered, menu, [this, id] {
        // Looked up again because the record may have changed or gone since the menu was built;
        // the new state is the opposite of the record's, not of the item's check mark.
        if (const InlineRating *current = find(id))
            setGold(id, !current->isGold);
    });
    menu->addSeparator();
    QAction *clear = menu->addAction(ratingText("Clear Rating"));
    // An empty rating has nothing to clear.
    clear->setEnabled(rating->displayedValue() > 0);
    QObject::connect(clear, &QAction::triggered, menu, [this, id] { setValue(id, 0); });
    menu->addSeparator();
    QObject::connect(menu->addAction(ratingText("Delete Rating")), &QAction::triggered, menu,
                     [this, id] { deleteRating(id); });
    return menu;
}
