#pragma once

#include <QtCore/QString>
#include <optional>

struct StructuredCardPreview;

// The texts of the link mini and of a video's audio row. Pure.
namespace LinkMiniTexts {

// The page's title, else its host, else "Link".
QString title(const StructuredCardPreview &preview);
// The host under a title; none without a title or a host.
std::optional<QString> hostLine(const StructuredCardPreview &preview);
// The audio file's name as it is written, else "Audio".
QString audioName(const StructuredCardPreview &preview);

} // namespace LinkMiniTexts
