#pragma once

#include "model/previews/FanFullPreview.h"

struct NoteRecord;

// What the fan's full preview takes from the object previews, the inline reminders and the
// card line layout. FanPreviewParts::standIn gives none of them until those arrive.
class FanPreviewParts
{
public:
    virtual ~FanPreviewParts() = default;

    struct Placed
    {
        QList<StructuredCardPreview> previews;
        QString body;
        std::optional<AttributedText> attributed;
    };

    virtual QList<StructuredCardPreview>
    structuredPreviews(const NoteRecord &record, const QString &body,
                       const std::optional<AttributedText> &attributed) = 0;
    // The previews placed into the text, with the body and attributed body to use from then on.
    virtual Placed placeStructuredPreviews(QList<StructuredCardPreview> previews, QString body,
                                           std::optional<AttributedText> attributed) = 0;
    virtual QList<FanInlineReminderPreview> inlineReminderPreviews(const NoteRecord &record,
                                                                   bool sessionUnlocked) = 0;
    // The attributed body split at its line breaks; none when it cannot be split.
    virtual std::optional<QList<AttributedText>>
    attributedParagraphs(const AttributedText &attributed) = 0;
    virtual QList<FanInlineReminderLinePlan>
    inlineLinePlans(const QStringList &paragraphs, const QList<FanInlineReminderPreview> &reminders,
                    const QList<FanInlineTallyPreview> &tallies) = 0;

    static std::unique_ptr<FanPreviewParts> standIn();
};
