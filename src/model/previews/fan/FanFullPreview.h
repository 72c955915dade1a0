#pragma once

#include "model/previews/fan/FanInlinePreviews.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QTextDocument;

// The whole body of one note as the focused card of the fan shows it, with its line layout.
// Plain values: a change of the note makes a new one.

struct FanCardTextLayout
{
    QStringList paragraphs;
    std::optional<QList<AttributedText>> attributedParagraphs;
    QList<FanInlineReminderLinePlan> inlinePlans;

    bool operator==(const FanCardTextLayout &) const = default;

    struct LineBreaks
    {
        QString text;
        // Where a line feed went, in the text before the insertion; ascending, each once.
        QList<qsizetype> offsets;

        bool operator==(const LineBreaks &) const = default;
    };
    // Soft wraps made hard: a line feed at each UTF-16 offset strictly inside the text that
    // does not already follow one.
    static LineBreaks insertingLineBreaks(const QString &text, QList<qsizetype> offsets);

    // Part `index` of a line as attributed text: a text part cut from the line's attributed
    // paragraph where the paragraph holds the parts' written forms and that stretch reads as
    // the part; otherwise the part's text plain. A reminder or tally part gives an empty text.
    static AttributedText attributedTextPart(qsizetype index,
                                             const QList<FanInlineReminderLinePlan::Part> &parts,
                                             const std::optional<AttributedText> &paragraph);
    // The position of the first character of the first laid-out line whose top, shifted by
    // `yOffset`, is at or below `threshold`; none when no line reaches it.
    static std::optional<qsizetype> lineStartAtOrBelow(const QTextDocument &document,
                                                       double yOffset, double threshold);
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
