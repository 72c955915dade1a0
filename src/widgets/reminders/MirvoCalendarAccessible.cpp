/*
 * Presents the calendar to assistive tools as one group whose children are the header buttons
 * followed by the painted days. A day child keeps only its position in the grid and asks the
 * calendar for the date, look and rectangle there on every call, so it holds no state that paging
 * could make stale. Pressing a day goes through the calendar's own select, the same path as a
 * click.
 */
#include "widgets/reminders/MirvoCalendarAccessible.h"

#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"
#include "widgets/reminders/CalendarNavButton.h"
#include "widgets/reminders/MirvoCalendarView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>

namespace {

// One day of the grid, read afresh from the calendar each time: paging changes the days.
class CalendarDayAccessible final : public DrawnPartAccessible<MirvoCalendarView>,
                                    public QAccessibleActionInterface
{
public:
    using DrawnPartAccessible::DrawnPartAccessible;

    bool isValid() const override { return day().has_value(); }

    QAccessible::Role role() const override
    {
        const auto shown = day();
        return shown && widget()->dayLook(*shown).choosable() ? QAccessible::Button
                                                              : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto shown = day();
        if (!shown)
            return {};
        if (kind == QAccessible::Name)
            return widget()->spokenDay(*shown);
        if (kind != QAccessible::Value)
            return {};
        const MonthCalendarRules::DayLook look = widget()->dayLook(*shown);
        // The order decides when several apply: today shown among a neighbouring month's days
        // reads "Today", and a past day outside the month reads "Past".
        if (look.today)
            return QCoreApplication::translate("MirvoCalendarView", "Today");
        if (look.past)
            return QCoreApplication::translate("MirvoCalendarView", "Past");
        return look.inMonth ? QString()
                            : QCoreApplication::translate("MirvoCalendarView", "Different month");
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto shown = day();
        state.invisible = !shown || !widget()->isVisible();
        state.selected = shown && widget()->dayLook(*shown).selected;
        return state;
    }

    QRect rect() const override
    {
        // dayRect is in the calendar's coordinates; accessibility wants screen coordinates, hence
        // the shift by the widget's global origin.
        const auto shown = day();
        return shown ? widget()->dayRect(*shown).translated(widget()->mapToGlobal(QPoint()))
                     : QRect();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is offered just while the day is a button, so a past day shows no
        // press action.
        return type == QAccessible::ActionInterface && role() == QAccessible::Button
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        // The date is looked up at the moment of the press, so it is the day now at this position;
        // select itself turns down a past day.
        if (const auto shown = day(); shown && name == pressAction())
            widget()->select(*shown);
    }

private:
    // None when the calendar is gone or the grid has shrunk: after paging from six weeks to five,
    // positions 35 to 41 have no day, and those children become invalid.
    std::optional<Date> day() const
    {
        if (!widget())
            return std::nullopt;
        const QList<Date> days = widget()->gridDays();
        return index() < days.size() ? std::optional(days.at(index())) : std::nullopt;
    }
};

// The header's buttons, which are child widgets, then the drawn days.
class MirvoCalendarWidgetAccessible final
    : public DrawnPartsOf<MirvoCalendarView, CalendarDayAccessible>
{
public:
    explicit MirvoCalendarWidgetAccessible(MirvoCalendarView *calendar)
        : DrawnPartsOf(calendar, QAccessible::Grouping)
    {}

    int childCount() const override
    {
        return int(buttons().size() + drawnWidget()->gridDays().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const qsizetype buttonCount = buttons().size();
        if (index >= 0 && index < buttonCount)
            return QAccessible::queryAccessibleInterface(buttons().at(index));
        // Days are numbered after the buttons: with four buttons, child 4 is day 0. indexOfChild
        // must apply the same shift the other way.
        return DrawnPartsAccessible::child(int(index - buttonCount));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const qsizetype button = buttons().indexOf(child ? child->object() : nullptr);
        if (button >= 0)
            return int(button);
        const int day = DrawnPartsAccessible::indexOfChild(child);
        // A -1 must pass through unshifted, or an unknown child would be taken for a button.
        return day < 0 ? -1 : day + int(buttons().size());
    }

private:
    QList<QObject *> buttons() const
    {
        QList<QObject *> shown;
        for (CalendarNavButton *button : drawnWidget()->navButtons())
            shown.append(button);
        return shown;
    }
};

} // namespace

void MirvoCalendarAccessible::install()
{
    installAccessibleFactory<MirvoCalendarView, MirvoCalendarWidgetAccessible>();
}
