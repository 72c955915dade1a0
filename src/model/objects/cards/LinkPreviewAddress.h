#pragma once

#include <QtCore/QUrl>
#include <optional>

// The web address of a link card.
namespace LinkPreviewAddress {

// A typed link as the card stores and fetches it: trimmed, "https://" put in front when it
// names no scheme, and accepted only for http or https with a host.
std::optional<QUrl> normalizedURL(QStringView typed);
// The site shown on the card: the host in lower case without a leading "www.", or the whole
// address when it has no host.
QString displayDomain(const QUrl &url);
// The site with the path after it ("example.com/docs/a"), for a card without a title: the
// decoded path without its leading and trailing "/"; the site alone when that is empty.
QString displayDomainAndPath(const QUrl &url);

} // namespace LinkPreviewAddress
