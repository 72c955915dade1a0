#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

struct MiniColorInputs;

// The line under a mini: shown as written, on one line, centred in the full width.
struct MiniCaption
{
    QString text;
    double pointSize = 10;
    bool italic = true;
    Rgb color;

    bool operator==(const MiniCaption &) const = default;
};

// The texts several minis share.
namespace MiniTexts {

// What the kind is called ("Code", "Video"): the name of a mini without a title.
QString kindName(StructuredCardPreview::Kind kind);

// Trimmed of white space and line breaks at both ends; none when absent or blank.
std::optional<QString> trimmedTitle(const StructuredCardPreview &preview);
std::optional<QString> trimmedCaption(const StructuredCardPreview &preview);

MiniCaption captionText(const MiniColorInputs &inputs, const QString &caption);

// The rows of a table or the items of any other kind the preview leaves out: its total count
// less those it carries (a table's total row not counted), never below 0.
int previewHiddenCount(const StructuredCardPreview &preview);

} // namespace MiniTexts
