#pragma once

#include "popover/surfaces/SectionCardView.h"

#include <functional>

class ShrinkingLabel;

// One of the Note Info face's count tiles: a title over a large value on an untinted card of
// corner 12. A tile given an action (a menu of objects, the reminder panel) runs it on a click
// and looks no different; a plain tile ignores clicks.
class CountTile final : public SectionCardView
{
    Q_OBJECT

public:
    static constexpr double valuePointSize = 20;
    static constexpr double sizeValuePointSize = 18;

    CountTile(const QString &title, double valuePointSize, QWidget *parent = nullptr);

    void setValue(const QString &value);
    // The title in the muted ink, the value in the strong one.
    void setDark(bool dark);
    void setAction(std::function<void()> action);
    QString title() const;
    QString value() const;
    bool isActive() const { return bool(m_action); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ShrinkingLabel *m_title;
    ShrinkingLabel *m_value;
    std::function<void()> m_action;
};
