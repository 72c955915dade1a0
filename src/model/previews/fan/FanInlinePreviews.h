#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <variant>

// A text-anchored reminder as it stands in card text: the card finds it by `displayText`.
struct FanInlineReminderPreview
{
    QUuid id;
    QString displayText;
    bool isEnabled = true;

    bool operator==(const FanInlineReminderPreview &) const = default;
};

// An inline tally in card text, written "− <count> +".
struct FanInlineTallyPreview
{
    QUuid id;
    qint64 count = 0;

    bool operator==(const FanInlineTallyPreview &) const = default;

    // U+2212, a blank, the count (a hyphen-minus when negative), a blank and a plus sign.
    QString writtenForm() const;
};

// One line of card text cut into plain runs, reminder pieces and tally pieces; its pieces'
// texts, in order, give the line back.
struct FanInlineReminderLinePlan
{
    using Part = std::variant<QString, FanInlineReminderPreview, FanInlineTallyPreview>;

    int lineIndex = 0;
    QList<Part> parts; // never empty: an empty line is one empty text

    bool operator==(const FanInlineReminderLinePlan &) const = default;
};
