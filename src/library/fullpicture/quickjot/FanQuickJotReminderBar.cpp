/*
 * Builds one pill per action and lays them out in two rows below the summary: the date steps to
 * the left, the two ways to commit to the right. A click only passes its action on through
 * `onAction`. When the state's confirm focus moves, the looks of all pills are worked out again
 * from the state and the palette, so no focus is stored here.
 */
#include "library/fullpicture/quickjot/FanQuickJotReminderBar.h"

#include "capture/CaptureService.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/quickjot/FanQuickJotPill.h"
#include "library/fullpicture/quickjot/FanQuickJotReminderSummary.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QBoxLayout>

namespace {

// The order matters: the constructor fills `m_buttons` by position in this list, while `button()`
// looks up by the action's numeric value. The list must therefore follow the enum's values from 0
// and hold as many entries as `m_buttons`.
constexpr std::array reminderBarActions{
    JotBarConfirmAction::minus15, JotBarConfirmAction::plus15,  JotBarConfirmAction::plus1h,
    JotBarConfirmAction::plus1d,  JotBarConfirmAction::justAdd, JotBarConfirmAction::addReminder,
};

QString reminderBarLabel(JotBarConfirmAction action)
{
    switch (action) {
    case JotBarConfirmAction::minus15:
        // A true minus sign, not a hyphen.
        return QStringLiteral("\u221215m");
    case JotBarConfirmAction::plus15:
        return QStringLiteral("+15m");
    case JotBarConfirmAction::plus1h:
        return QStringLiteral("+1h");
    case JotBarConfirmAction::plus1d:
        return QStringLiteral("+1d");
    case JotBarConfirmAction::justAdd:
        return FanQuickJotReminderBar::tr("Just add");
    case JotBarConfirmAction::addReminder:
        return FanQuickJotReminderBar::tr("Add reminder");
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

FanQuickJotPill::Look reminderBarLook(JotBarConfirmAction action, bool focused,
                                      const FanQuickJotPalette &palette)
{
    FanQuickJotPill::Look look;
    // Without focus the ring has no opacity, and the pill then skips drawing it.
    look.ring = FanQuickJotPalette::faded(palette.accent, focused ? 0.9 : 0);
    switch (action) {
    case JotBarConfirmAction::justAdd:
        look.font = Fonts::system(10.5, QFont::Medium);
        look.text = FanQuickJotPalette::faded(palette.ink, focused ? 1 : 0.65);
        look.fill = FanQuickJotPalette::faded(palette.ink, focused ? 0.14 : 0.05);
        look.paddingAcross = 8;
        look.paddingUpDown = 3.5;
        break;
    // The fill is solid accent with or without focus, so on this button the ring alone shows where
    // the keyboard is.
    case JotBarConfirmAction::addReminder:
        look.font = Fonts::system(10.5, QFont::DemiBold);
        look.text = FanQuickJotPalette::faded(palette.bg, 1);
        look.fill = FanQuickJotPalette::faded(palette.accent, 1);
        look.paddingAcross = 9;
        look.paddingUpDown = 3.5;
        break;
    // The four date steps share one look.
    default:
        look.font = Fonts::system(10, QFont::Medium);
        look.text = FanQuickJotPalette::faded(palette.ink, focused ? 1 : 0.7);
        look.fill = FanQuickJotPalette::faded(palette.ink, focused ? 0.14 : 0.06);
        look.paddingAcross = 7;
        look.paddingUpDown = 3;
        break;
    }
    return look;
}

} // namespace

FanQuickJotReminderBar::FanQuickJotReminderBar(FullPictureState &state,
                                               const FanQuickJotPalette &palette,
                                               const Clock &clock, QWidget *parent)
    : QWidget(parent), m_state(state), m_palette(palette),
      m_summary(new FanQuickJotReminderSummary(state, clock, this))
{
    setAccessibleName(tr("Reminder options"));
    for (std::size_t i = 0; i < reminderBarActions.size(); ++i) {
        const JotBarConfirmAction action = reminderBarActions[i];
        m_buttons[i] = new FanQuickJotPill(reminderBarLabel(action), this);
        // The callback is read at the click, not now, so the owner may set it after construction,
        // as the quick-jot box does.
        connect(m_buttons[i], &QAbstractButton::clicked, this, [this, action] {
            if (onAction)
                onAction(action);
        });
    }
    // `button()` can be used only from here on, once the loop has filled every slot.
    button(JotBarConfirmAction::justAdd).setAccessibleDescription(tr("Add without a reminder"));
    button(JotBarConfirmAction::addReminder).setAccessibleDescription(tr("Add with this reminder"));

    auto *dates = new QHBoxLayout;
    dates->setSpacing(4);
    for (const JotBarConfirmAction action :
         {JotBarConfirmAction::minus15, JotBarConfirmAction::plus15, JotBarConfirmAction::plus1h,
          JotBarConfirmAction::plus1d})
        dates->addWidget(&button(action));
    dates->addStretch();
    auto *commits = new QHBoxLayout;
    commits->setSpacing(6);
    commits->addStretch();
    commits->addWidget(&button(JotBarConfirmAction::justAdd));
    commits->addWidget(&button(JotBarConfirmAction::addReminder));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(5);
    rows->addWidget(m_summary);
    rows->addLayout(dates);
    rows->addLayout(commits);

    // Only the focus is followed here; a changed date is picked up by the summary through its own
    // connection.
    connect(&state, &FullPictureState::fanQuickJotConfirmFocusChanged, this,
            &FanQuickJotReminderBar::showLooks);
    showLooks();
}

FanQuickJotPill &FanQuickJotReminderBar::button(JotBarConfirmAction action) const
{
    return *m_buttons[std::size_t(action)];
}

void FanQuickJotReminderBar::showLooks()
{
    m_summary->setColors(m_palette.ink.toQColor(), m_palette.accent.toQColor());
    // Font and padding depend on the action alone, so after the first call a moved focus changes
    // colours and the row keeps its layout. If the focus matches no action, no pill is marked.
    for (const JotBarConfirmAction action : reminderBarActions)
        button(action).setLook(
            reminderBarLook(action, m_state.fanQuickJotConfirmFocus() == action, m_palette));
}
