#pragma once

#include "editor/inline/InlineItemController.h"
#include "model/inline/InlineRating.h"

class QMenu;
class QWidget;

// The note's star ratings (one controller per text view): their list, the hover preview, the
// changes a click, the menu or an accessibility action makes, each one undo step.
class RatingController final : public InlineItemController<InlineRating>
{
public:
    explicit RatingController(MirvoTextView &view);

    std::optional<QUuid> hoveredRatingID() const { return m_hoveredRatingID; }
    std::optional<double> hoveredValue() const { return m_hoveredValue; }
    // Redraws the previous and the new rating when either changed.
    void setHover(const std::optional<QUuid> &id, const std::optional<double> &value);

    // The value snapped to half stars within the maximum, as "Change Rating".
    void setValue(const QUuid &id, double value);
    // A click on the value the rating shows clears it.
    void clickStar(const QUuid &id, double value);
    void setMaximum(const QUuid &id, qint64 maximum);
    void setGold(const QUuid &id, bool gold);
    // "Add Rating" at the selection: a new five-star rating.
    std::optional<QUuid> insertRating();
    void deleteRating(const QUuid &id);

    // The rating's menu: the star count, gold stars, clearing, deleting; empty for an id that
    // is not in the list. The caller owns it.
    QMenu *ratingMenu(const QUuid &id, QWidget *parent);

private:
    std::optional<QUuid> m_hoveredRatingID;
    std::optional<double> m_hoveredValue;
};
