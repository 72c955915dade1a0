#include "model/previews/minis/MiniTexts.h"

#include "model/previews/minis/MiniColors.h"

#include <algorithm>

namespace MiniTexts {

namespace {

std::optional<QString> trimmed(const std::optional<QString> &field)
{
    if (!field)
        return std::nullopt;
    QString text = field->trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> trimmedTitle(const StructuredCardPreview &preview)
{
    return trimmed(preview.title);
}

std::optional<QString> trimmedCaption(const StructuredCardPreview &preview)
{
    return trimmed(preview.caption);
}

MiniCaption captionText(const MiniColorInputs &inputs, const QString &caption)
{
    return MiniCaption{caption, 10, true, MiniColors::captionAccent(inputs).withAlpha(0.6)};
}

int previewHiddenCount(const StructuredCardPreview &preview)
{
    qsizetype carried = preview.items.size();
    if (preview.kind == StructuredCardPreview::Kind::table) {
        carried = preview.rows.size();
        if (preview.tableHasTotalRow && carried > 0)
            --carried;
    }
    return int(std::max<qsizetype>(preview.totalCount - carried, 0));
}

} // namespace MiniTexts
