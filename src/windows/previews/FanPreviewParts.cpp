/*
 * Supplies a FanPreviewParts whose methods add nothing to the full preview, so a caller can run
 * the same steps without checking whether the parts exist. Queries return empty results, and
 * placing previews leaves text and previews as they were.
 */
#include "windows/previews/FanPreviewParts.h"

namespace {

// No object previews, reminders, paragraphs or line plans yet.
class NoFanPreviewParts final : public FanPreviewParts
{
public:
    QList<StructuredCardPreview> structuredPreviews(const NoteRecord &, const QString &,
                                                    const std::optional<AttributedText> &) override
    {
        return {};
    }
    Placed placeStructuredPreviews(QList<StructuredCardPreview> previews, QString body,
                                   std::optional<AttributedText> attributed) override
    {
        // The caller continues with what is returned here, so the arguments are handed back;
        // returning an empty Placed would lose the body.
        return {std::move(previews), std::move(body), std::move(attributed)};
    }
    QList<FanInlineReminderPreview> inlineReminderPreviews(const NoteRecord &, bool) override
    {
        return {};
    }
    std::optional<QList<AttributedText>> attributedParagraphs(const AttributedText &) override
    {
        // None means the text could not be split, which differs from an empty list, a split that
        // found no paragraphs.
        return std::nullopt;
    }
    QList<FanInlineReminderLinePlan> inlineLinePlans(const QStringList &,
                                                     const QList<FanInlineReminderPreview> &,
                                                     const QList<FanInlineTallyPreview> &) override
    {
        return {};
    }
};

} // namespace

std::unique_ptr<FanPreviewParts> FanPreviewParts::standIn()
{
    return std::make_unique<NoFanPreviewParts>();
}
