/*
 * Draws one symbol in the middle of a round button and runs a replaceable action when clicked. The
 * click handler reads the action at the time of the click, so one set later through `setAction`
 * takes effect without reconnecting, and an empty one makes the click do nothing.
 */
#include "library/fullpicture/bar/FanCircleActionButton.h"

#include "library/fullpicture/bar/FanCircleButtonStyle.h"
#include "model/appearance/OverviewChromeColors.h"
#include "widgets/CardSymbols.h"

FanCircleActionButton::FanCircleActionButton(const QString &glyph,
                                             const QString &accessibilityLabel,
                                             std::function<void()> action, double iconSize,
                                             Scheduler &scheduler, QWidget *parent, double diameter)
    : FanStyledButton(FanCircleButtonStyle(diameter), scheduler, parent), m_glyph(glyph),
      m_iconSize(iconSize), m_action(std::move(action))
{
    setAccessibleName(accessibilityLabel);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A copy: the action may end this button's life.
        if (const std::function<void()> action = m_action)
            action();
    });
}

void FanCircleActionButton::paintLabel(QPainter &painter, const FanButtonStyle::Label &label)
{
    // The symbol takes the look's brightness shift, so it darkens or lightens together with the
    // body under it.
    CardSymbols::draw(painter, m_glyph, label.box.center(), m_iconSize,
                      label.tinted(OverviewChromeColors::barControlForeground.resolved()));
}
