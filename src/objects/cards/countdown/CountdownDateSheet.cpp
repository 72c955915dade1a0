/*
 * Builds the date form anew for each question, runs it modally and turns its fields into an
 * Answer. ask drives the path: makeForm lays out the widgets, the panel runs, and answerOf reads
 * the fields only after a confirm. Form owns the panel while picker and name are plain pointers,
 * so the fields must be read while that Form is still alive.
 */
#include "objects/cards/countdown/CountdownDateSheet.h"

#include "model/objects/cards/FloatingCountdown.h"
#include "model/values/text/TextCharacters.h"
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>

CountdownDatePrompt &CountdownDatePrompt::sheet()
{
    // Made on the first call and shared from then on; it keeps nothing between runs, since the
    // widgets belong to the Form of one ask.
    static CountdownDateSheet shared;
    return shared;
}

CountdownDateSheet::Form CountdownDateSheet::makeForm(const Request &request)
{
    Form form;
    auto *fields = new QWidget;
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    form.picker = new QDateTimeEdit(fields);
    // Year, month, day, hour and minute, in the user's order; no seconds.
    form.picker->setDisplayFormat(
        QLocale().dateTimeFormat(QLocale::ShortFormat).remove(QStringLiteral(":ss")));
    form.picker->setCalendarPopup(false);
    // The minimum is in place before the date is set, and max lifts a past initial date to now: a
    // target of yesterday opens the picker on the current moment.
    form.picker->setMinimumDateTime(request.now.toQDateTime().toLocalTime());
    form.picker->setDateTime(std::max(request.now, request.initial).toQDateTime().toLocalTime());
    form.picker->setAccessibleName(QObject::tr("Date & Time"));
    form.picker->setFixedWidth(200);
    const auto label = [fields](const QString &text) {
        auto *made = new QLabel(text, fields);
        made->setForegroundRole(QPalette::PlaceholderText);
        return made;
    };
    int row = 0;
    QWidget *focus = form.picker;
    if (request.asksName) {
        form.name = new QLineEdit(fields);
        form.name->setPlaceholderText(QObject::tr("Optional"));
        form.name->setAccessibleName(QObject::tr("Name"));
        form.name->setFixedWidth(230);
        grid->addWidget(label(QObject::tr("Name")), row, 0, Qt::AlignRight);
        // With a name the date moves down to row 1; without one it takes row 0.
        grid->addWidget(form.name, row++, 1);
        QWidget::setTabOrder(form.name, form.picker);
        focus = form.name;
    }
    grid->addWidget(label(QObject::tr("Date & Time")), row, 0, Qt::AlignRight);
    grid->addWidget(form.picker, row, 1, Qt::AlignLeft);
    form.panel = std::make_unique<MirvoFormPanel>(
        request.title, request.message, fields,
        request.asksName ? QObject::tr("Add") : QObject::tr("OK"), focus);
    return form;
}

// Cuts in local time: 14:37:52 becomes 14:37:00. If the cut time is not valid locally, the date
// comes back as it was.
Date CountdownDateSheet::wholeMinute(Date date)
{
    QDateTime local = date.toQDateTime().toLocalTime();
    const QTime time = local.time();
    local.setTime(QTime(time.hour(), time.minute()));
    return local.isValid() ? Date::fromQDateTime(local) : date;
}

CountdownDatePrompt::Answer CountdownDateSheet::answerOf(const Form &form, bool asksName)
{
    Answer answer{wholeMinute(Date::fromQDateTime(form.picker->dateTime())), std::nullopt};
    if (asksName && form.name) {
        // Trimming comes before the length cut, so blanks around the name do not use up the limit,
        // and a name of blanks alone leaves the answer without one.
        const QString typed = TextCharacters::trimmedWhitespaceAndNewlines(form.name->text());
        if (!typed.isEmpty())
            answer.name =
                TextCharacters::leadingGraphemes(typed, FloatingCountdown::maximumTitleLength);
    }
    return answer;
}

std::optional<CountdownDatePrompt::Answer> CountdownDateSheet::ask(QWidget *parent,
                                                                   const Request &request)
{
    Q_UNUSED(parent)
    const Form form = makeForm(request);
    const bool confirmed = form.panel->runModal();
    form.panel->close();
    if (!confirmed)
        return std::nullopt;
    return answerOf(form, request.asksName);
}
