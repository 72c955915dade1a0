#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

class QWidget;

// Asks the user for a countdown's target date and, optionally, its name.
class CountdownDatePrompt
{
public:
    struct Answer
    {
        Date date;
        std::optional<QString> name;
    };

    virtual ~CountdownDatePrompt() = default;
    // None when the user cancels.
    virtual std::optional<Answer> ask(QWidget *parent, const QString &title, const QString &message,
                                      Date proposed, bool showsNameField) = 0;
};
