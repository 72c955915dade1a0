/*
 * Builds the timer's settings menu and runs the prompts behind its numeric entries. The menu's
 * length entries and editDuration meet in promptLength, which gets a value from promptMinutes,
 * with minutesIn as the parser, and commits it through withLength. Lengths are kept in seconds but
 * shown and typed in whole minutes. The menu is a snapshot of the record, while its handlers act
 * on the record as it is when they run.
 */
#include "objects/cards/focustimer/FloatingFocusTimerView.h"

#include "model/objects/cards/CardTimeTexts.h"
#include "objects/cards/CardNumberPrompt.h"
#include "objects/cards/SoundPlayer.h"
#include "objects/color/ObjectColorController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>
#include <cmath>
#include <limits>

namespace {

using Mode = FloatingFocusTimer::Mode;
using Length = FloatingFocusTimer::Length;

// One day, 24 × 60. The parser and the message share it, so the range stated is the range
// accepted.
constexpr qint64 longestLengthMinutes = 1440;

// The menu owns the returned item; the caller still has to attach its action.
QAction *timerCheckItem(QMenu &menu, const QString &title, bool checked)
{
    QAction *item = menu.addAction(title);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

} // namespace

// The closing character is an ellipsis, the usual sign that an entry asks for more input.
QString FloatingFocusTimerView::lengthMenuTitle(const QString &label, double seconds)
{
    return label + QStringLiteral(" · ") + CardTimeTexts::current().minutes(seconds) +
           QChar(0x2026);
}

std::unique_ptr<QMenu> FloatingFocusTimerView::buildSettingsMenu()
{
    auto menu = std::make_unique<QMenu>();
    // Qt would otherwise hide separators that stand next to each other or at the menu's ends.
    menu->setSeparatorsCollapsible(false);
    afterMenu(menu->addAction(tr("Reset")), [this] { resetTimer(); });
    menu->addSeparator();

    QMenu *modes = menu->addMenu(tr("Mode · %1").arg(FloatingFocusTimer::modeTitle(record().mode)));
    for (const Mode mode : Enums::allCases<Mode>()) {
        QAction *item =
            timerCheckItem(*modes, FloatingFocusTimer::modeTitle(mode), mode == record().mode);
        item->setData(Enums::rawValue(mode));
        afterMenu(item, [this, mode] {
            // Choosing the current mode commits nothing, so withMode does not run and no change is
            // recorded.
            if (mode != record().mode)
                commitChange(QStringLiteral("Change Timer Mode"),
                             [mode](FloatingFocusTimer &timer) { timer = timer.withMode(mode); });
        });
    }

    // The submenus follow the mode: focus offers the whole cycle, a plain timer its single
    // duration, and a stopwatch neither, having no length to set.
    if (record().mode == Mode::focus) {
        QMenu *cycle = menu->addMenu(tr("Focus Cycle"));
        afterMenu(cycle->addAction(lengthMenuTitle(tr("Focus Length"), record().focusDuration)),
                  [this] {
                      promptLength(Length::focus, tr("Focus Length"),
                                   QStringLiteral("Change Focus Length"));
                  });
        afterMenu(cycle->addAction(
                      lengthMenuTitle(tr("Short Break Length"), record().shortBreakDuration)),
                  [this] {
                      promptLength(Length::shortBreak, tr("Short Break Length"),
                                   QStringLiteral("Change Short Break"));
                  });
        afterMenu(
            cycle->addAction(lengthMenuTitle(tr("Long Break Length"), record().longBreakDuration)),
            [this] {
                promptLength(Length::longBreak, tr("Long Break Length"),
                             QStringLiteral("Change Long Break"));
            });
        afterMenu(cycle->addAction(tr("Sessions Before Long Break") + QStringLiteral(" · ") +
                                   QString::number(record().sessionsBeforeLongBreak) +
                                   QChar(0x2026)),
                  [this] { promptSessions(); });
        cycle->addSeparator();
        afterMenu(
            timerCheckItem(*cycle, tr("Auto-start Breaks"), record().autoStartBreaks), [this] {
                // Flips the value in the record handed over instead of copying the item's check
                // mark, which shows the state from when the menu was built.
                commitChange(QStringLiteral("Auto-start Breaks"), [](FloatingFocusTimer &timer) {
                    timer.autoStartBreaks = !timer.autoStartBreaks;
                });
            });
        afterMenu(timerCheckItem(*cycle, tr("Auto-start Focus"), record().autoStartFocus), [this] {
            commitChange(QStringLiteral("Auto-start Focus"), [](FloatingFocusTimer &timer) {
                timer.autoStartFocus = !timer.autoStartFocus;
            });
        });
    } else if (record().mode == Mode::timer) {
        afterMenu(menu->addAction(lengthMenuTitle(tr("Duration"), record().timerDuration)), [this] {
            promptLength(Length::timer, tr("Duration"), QStringLiteral("Change Duration"));
        });
    }

    QMenu *sounds = menu->addMenu(
        tr("Finish Sound · %1").arg(ReminderSounds::displayName(record().finishSound)));
    for (const ReminderSound sound : ReminderSounds::menuOrder()) {
        QAction *item = timerCheckItem(*sounds, ReminderSounds::displayName(sound),
                                       sound == record().finishSound);
        // Identifies the item by value, whatever language its title is in.
        item->setData(Enums::rawValue(sound));
        afterMenu(item, [this, sound] {
            // The choice is heard once, even when it is the one already set.
            SoundPlayer::shared().play(sound);
            commitChange(QStringLiteral("Change Finish Sound"),
                         [sound](FloatingFocusTimer &timer) { timer.finishSound = sound; });
        });
    }
    menu->addSeparator();
    afterMenu(menu->addAction(tr("Rename")), [this] { beginTitleEditing(); });
    // addMenu does not take ownership of an existing menu, unlike the overload that creates one
    // from a title, so colorMenu receives this menu.
    menu->addMenu(colorController().colorMenu(menu.get()));
    afterMenu(
        timerCheckItem(*menu, tr("Fade Border When Running"), record().fadeBorderWhileRunning),
        [this] {
            commitChange(QStringLiteral("Fade Border When Running"), [](FloatingFocusTimer &timer) {
                timer.fadeBorderWhileRunning = !timer.fadeBorderWhileRunning;
            });
        });
    menu->addSeparator();
    afterMenu(menu->addAction(tr("Delete Timer")), [this] { removeCard(); });
    return menu;
}

// Asks for the length that the clock is currently using. A timer has one, a stopwatch has none and
// returns, and in focus mode the phase chooses: during a short break, the short break's length is
// edited, not the focus length.
void FloatingFocusTimerView::editDuration()
{
    switch (record().mode) {
    case Mode::stopwatch:
        return;
    case Mode::timer:
        promptLength(Length::timer, tr("Duration"), QStringLiteral("Change Duration"));
        return;
    case Mode::focus:
        break;
    }
    switch (record().phase) {
    case FloatingFocusTimer::Phase::shortBreak:
        promptLength(Length::shortBreak, tr("Short Break Length"),
                     QStringLiteral("Change Short Break"));
        break;
    case FloatingFocusTimer::Phase::longBreak:
        promptLength(Length::longBreak, tr("Long Break Length"),
                     QStringLiteral("Change Long Break"));
        break;
    case FloatingFocusTimer::Phase::focus:
        promptLength(Length::focus, tr("Focus Length"), QStringLiteral("Change Focus Length"));
        break;
    }
}

void FloatingFocusTimerView::promptLength(Length length, const QString &title,
                                          const QString &actionName)
{
    // The value to prefill, in seconds. Length::focus leaves the switch for the final return,
    // which also gives the lambda a result on each path.
    const double current = [&] {
        switch (length) {
        case Length::shortBreak:
            return record().shortBreakDuration;
        case Length::longBreak:
            return record().longBreakDuration;
        case Length::timer:
            return record().timerDuration;
        case Length::focus:
            break;
        }
        return record().focusDuration;
    }();
    // The prompt may stay open long enough for the card to be deleted, so the pointer is tested
    // before commitChange touches it.
    const QPointer<FloatingFocusTimerView> self(this);
    const std::optional<double> seconds = promptMinutes(window(), title, current);
    // Committed against the record as it is once the prompt has closed.
    if (!self || !seconds)
        return;
    // Captures by value, so the change does not depend on this call's locals. The optional was
    // tested above, which makes reading it valid.
    commitChange(actionName, [length, seconds](FloatingFocusTimer &timer) {
        timer = timer.withLength(length, *seconds);
    });
}

void FloatingFocusTimerView::promptSessions()
{
    const QPointer<FloatingFocusTimerView> self(this);
    // The check and the message are given the same bounds. Zero is refused, so a count set here
    // leaves at least one dot to draw.
    const std::optional<qint64> sessions = CardNumberPrompt::ask(
        window(), tr("Sessions Before Long Break"), QString(),
        QString::number(record().sessionsBeforeLongBreak),
        [](const QString &entry) {
            return CardNumberPrompt::wholeNumberIn(entry, 1, FloatingFocusTimer::maximumSessions);
        },
        CardNumberPrompt::wholeNumberRangeMessage(1, FloatingFocusTimer::maximumSessions));
    if (!self || !sessions)
        return;
    commitChange(QStringLiteral("Change Sessions"), [sessions](FloatingFocusTimer &timer) {
        // The narrowing to int loses nothing, because the accepted number is at most
        // maximumSessions.
        timer.sessionsBeforeLongBreak = int(*sessions);
    });
}

// Parses the typed minutes and returns nothing unless the whole entry is a number in range. " 25 "
// gives 25, "+5" gives 5 and "007" gives 7, while "1.5", "25 min" and "- 5" are refused.
std::optional<qint64> FloatingFocusTimerView::minutesIn(const QString &entry)
{
    // Spaces and tabs around it, never a line break; a sign, then ASCII digits alone.
    qsizetype begin = 0;
    qsizetype end = entry.size();
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    while (begin < end && blank(entry[begin]))
        ++begin;
    while (end > begin && blank(entry[end - 1]))
        --end;
    // A view into entry, not a copy; it is used only while entry is alive.
    const QStringView text = QStringView(entry).mid(begin, end - begin);
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        ++at;
    // Catches an empty entry, one of blanks alone, and a sign with no digits, which would
    // otherwise be read as 0.
    if (at == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Tested before multiplying, because signed overflow is undefined. The largest qint64 ends
        // in 5807: with 922337203685477580 read so far, a final 7 still fits, but for an 8 the
        // limit drops to 922337203685477579 and the entry is refused.
        if (value > (std::numeric_limits<qint64>::max() - (c.unicode() - u'0')) / 10)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // The sign is applied only so that the range check can refuse it: "-5" becomes −5, below 1,
    // and "-0" stays 0, which is refused too.
    if (negative)
        value = -value;
    if (value < 1 || value > longestLengthMinutes)
        return std::nullopt;
    return value;
}

// Converts at both ends: seconds go in, the user sees minutes, and seconds come back.
std::optional<double> FloatingFocusTimerView::promptMinutes(QWidget *parent, const QString &title,
                                                            double currentSeconds)
{
    // The prefilled number is rounded to the nearest minute: 1500 seconds show as 25, and 90
    // seconds as 2.
    const std::optional<qint64> minutes = CardNumberPrompt::ask(
        parent, title, tr("Length in minutes."),
        QString::number(qint64(std::llround(currentSeconds / 60))),
        &FloatingFocusTimerView::minutesIn,
        tr("Enter a whole number of minutes between %1 and %2.").arg(1).arg(longestLengthMinutes));
    // No number from the prompt means no value here, which promptLength takes as leaving the timer
    // unchanged.
    if (!minutes)
        return std::nullopt;
    return double(*minutes) * 60;
}
