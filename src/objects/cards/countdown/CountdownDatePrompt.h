#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

class QWidget;

// Asks the user for a countdown's target date and, for a new countdown, its name.
class CountdownDatePrompt
{
public:
    struct Request
    {
        QString title;
        QString message;
        Date initial;
        bool asksName = false;
        // The earliest date the picker offers.
        Date now;
    };
    struct Answer
    {
        // Always on a whole minute.
        Date date;
        // Present only when asked for and not blank: at most 60 characters.
        std::optional<QString> name;
    };

    virtual ~CountdownDatePrompt() = default;
    // None when the user cancels.
    virtual std::optional<Answer> ask(QWidget *parent, const Request &request) = 0;

    // The program's sheet: a form panel with the date and time picker (and the name field).
    static CountdownDatePrompt &sheet();
};
