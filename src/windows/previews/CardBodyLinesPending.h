#pragma once

#include "model/previews/FanInlinePreviews.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QStringList>
#include <optional>

// The two pieces of the full preview's line layout that come with the card preview body and its
// mini frame: the attributed body split into lines, and the inline reminder plans of the lines.
// Until then there are none, and the full card draws its plain paragraphs. Remove this file
// when they arrive.
namespace CardBodyLinesPending {

inline std::optional<QList<AttributedText>> splitAttributedLines(const AttributedText &)
{
    return std::nullopt;
}

inline QList<FanInlineReminderLinePlan> makeInlineLinePlans(const QStringList &,
                                                            const QList<FanInlineReminderPreview> &,
                                                            const QList<FanInlineTallyPreview> &)
{
    return {};
}

} // namespace CardBodyLinesPending
