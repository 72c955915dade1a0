#pragma once

#include "model/objects/FloatingProgress.h"
#include "objects/cards/PlainCardView.h"

// A progress card as it stands until the full card comes: its title and its amounts, with
// "Delete Progress" in its menu. Its corner changes only its width.
class FloatingProgressView final : public PlainCardView
{
    Q_OBJECT

public:
    FloatingProgressView(const FloatingProgress &progress, Delegate delegate,
                         std::function<void(FloatingProgressView &)> remove);

    QUuid progressID() const { return objectID(); }
    const FloatingProgress &progress() const { return m_progress; }
    // Only a changed record redraws.
    void setRecord(const FloatingProgress &progress);

protected:
    QString cardTitle() const override;
    QString cardValue() const override;
    std::optional<QColor> ownColor() const override;
    QList<AccessibleAction> menuActions() const override;

private:
    FloatingProgress m_progress;
    std::function<void(FloatingProgressView &)> m_remove;
};
