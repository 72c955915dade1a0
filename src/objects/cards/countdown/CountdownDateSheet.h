#pragma once

#include "objects/cards/countdown/CountdownDatePrompt.h"

#include <memory>

class MirvoFormPanel;
class QDateTimeEdit;
class QLineEdit;

// The date sheet: a form panel whose picker shows year, month, day, hour and minute and starts
// no earlier than now; with a name field for a new countdown ("Add"), without for a new target
// ("OK"). The date comes back cut to its minute in the local calendar.
class CountdownDateSheet final : public CountdownDatePrompt
{
public:
    // The sheet's widgets, made for one run.
    struct Form
    {
        std::unique_ptr<MirvoFormPanel> panel;
        QDateTimeEdit *picker = nullptr;
        QLineEdit *name = nullptr;
    };

    std::optional<Answer> ask(QWidget *parent, const Request &request) override;

    static Form makeForm(const Request &request);
    // What a confirmed form gives.
    static Answer answerOf(const Form &form, bool asksName);
    // The local minute a date falls in.
    static Date wholeMinute(Date date);
};
