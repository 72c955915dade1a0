#pragma once

#include "library/fullpicture/bar/FanCircleActionButton.h"
#include "library/fullpicture/bar/FanMenuAction.h"

#include <QtCore/QList>

// A round glyph button that pops its actions up as one menu group at the pointer. The menu is
// built afresh at each click from the actions held then.
class FanCircleActionMenu final : public FanCircleActionButton
{
    Q_OBJECT

public:
    FanCircleActionMenu(const QString &glyph, const QString &accessibilityLabel, double iconSize,
                        double diameter, QList<FanMenuAction> actions, Scheduler &scheduler,
                        QWidget *parent = nullptr);

    void setActions(QList<FanMenuAction> actions) { m_actions = std::move(actions); }
    const QList<FanMenuAction> &actions() const { return m_actions; }

private:
    void popUp();

    QList<FanMenuAction> m_actions;
};
