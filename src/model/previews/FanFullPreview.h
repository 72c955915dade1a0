#pragma once

#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <variant>

// The whole body of one note as the focused card of the fan shows it, with its line layout.
// Plain values: a change of the note makes a new one.

// The preview of one floating object inside card text; its fields come with the object
// previews.
struct StructuredCardPreview
{
    QUuid id;

    bool operator==(const StructuredCardPreview &) const = default;
};

// A text-anchored reminder as it stands in card text.
struct FanInlineReminderPreview
{
    QUuid id;
    QString displayText;
    bool isEnabled = true;

    bool operator==(const FanInlineReminderPreview &) const = default;
};

// An inline tally; card text writes it "− <count> +".
struct FanInlineTallyPreview
{
    QUuid id;
    qint64 count = 0;

    bool operator==(const FanInlineTallyPreview &) const = default;
};

// One line of card text cut into plain runs, reminder pieces and tally pieces.
struct FanInlineReminderLinePlan
{
    using Part = std::variant<QString, FanInlineReminderPreview, FanInlineTallyPreview>;

    qsizetype lineIndex = 0;
    QList<Part> parts;

    bool operator==(const FanInlineReminderLinePlan &) const = default;
};

struct FanCardTextLayout
{
    QStringList paragraphs;
    std::optional<QList<AttributedText>> attributedParagraphs;
    QList<FanInlineReminderLinePlan> inlinePlans;
};

struct FanFullPreview
{
    QUuid noteID;
    QString body;
    std::optional<AttributedText> attributed;
    QList<StructuredCardPreview> structureds;
    QList<FanInlineReminderPreview> inlineReminders;
    QList<FanInlineTallyPreview> inlineTallies;
    std::optional<FanCardTextLayout> textLayout;

    // Nothing to show but blanks: the card shows its empty-note placeholder.
    bool isVisiblyEmpty() const { return body.trimmed().isEmpty() && structureds.isEmpty(); }
};
