#pragma once

#include "model/richtext/AttributedText.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QUrl>
#include <optional>

// Web links pasted with a short display text: no scheme, no "www.", no tracking parameters,
// at most 60 user-perceived characters, while the link keeps the full address.
namespace CleanLinks {

inline constexpr qsizetype maximumDisplayCharacters = 60;

struct Hyperlink
{
    QUrl url;
    TextRange range;

    bool operator==(const Hyperlink &) const = default;
};

// The query parameters cleaning drops, compared lower-cased.
bool isTrackingParameter(QStringView name);

// The link at index with the whole run carrying it; none outside the text, without a link or
// when its value is not a URL.
std::optional<Hyperlink> hyperlinkAtIndex(const AttributedText &text, qsizetype index);

// Whether the text holds an http or https address.
bool containsWebLink(QStringView text);

// The display text of one written address; anything but an http or https URL with a host
// comes back unchanged.
QString cleanLinkDisplayText(const QString &written);

// At most 60 user-perceived characters: the first 47, "…" and the last 12.
QString truncatedLinkDisplay(const QString &display);

// Every written http or https address whose display text differs, replaced by that text linked
// to the address and marked with what was written; an address that is already a link to
// another target is left alone.
AttributedText applyCleanLinks(const AttributedText &text);

} // namespace CleanLinks
