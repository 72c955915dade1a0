#include "platform/network/qtnetwork/LinkPreviewHostGuard.h"

#include <QtNetwork/QHostAddress>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

constexpr QLatin1StringView cloudMetadataHost("metadata.google.internal");

bool isBlockedName(const QString &host)
{
    if (host == QLatin1StringView("localhost") || host == cloudMetadataHost)
        return true;
    for (const char *suffix : {".localhost", ".local", ".localdomain", ".internal"})
        if (host.endsWith(QLatin1StringView(suffix)))
            return true;
    return false;
}

// A dotted part as the platform's inet_aton reads none of: an optional sign, then decimal
// digits, leading zeros read as decimal.
std::optional<int> decimalPart(QStringView part)
{
    if (part.startsWith(u'+') || part.startsWith(u'-'))
        part = part.mid(1);
    if (part.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Past 255 the exact value no longer matters.
        value = std::min(value * 10 + (c.unicode() - u'0'), 256);
    }
    return value;
}

bool isBlockedDottedQuad(const QString &host)
{
    const QStringList parts = host.split(u'.', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    std::array<int, 4> values{};
    for (qsizetype i = 0; i < 4; ++i) {
        const std::optional<int> value = decimalPart(parts[i]);
        if (!value || *value > 255)
            return false;
        values[size_t(i)] = *value;
    }
    const int a = values[0];
    const int b = values[1];
    return a == 0 || a == 10 || a == 127 || (a == 169 && b == 254) ||
           (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}

bool isBlockedIPv6Text(const QString &host);

bool isBlockedLowered(QString host)
{
    if (host.isEmpty())
        return true;
    while (host.endsWith(u'.'))
        host.chop(1);
    if (isBlockedName(host))
        return true;
    if (host.contains(u':'))
        return isBlockedIPv6Text(host);
    // An integer written as a host names an IPv4 address; so does a hexadecimal form.
    if (std::ranges::all_of(host, [](QChar c) { return c.isNumber(); }))
        return true;
    if (host.startsWith(QLatin1StringView("0x")))
        return true;
    return isBlockedDottedQuad(host);
}

bool isBlockedIPv6Text(const QString &host)
{
    // The unspecified address reaches this machine on most systems, as loopback does.
    for (const char *local : {"::", "0:0:0:0:0:0:0:0", "::1", "0:0:0:0:0:0:0:1"})
        if (host == QLatin1StringView(local))
            return true;
    if (host.startsWith(QLatin1StringView("fe80:")) || host.startsWith(QLatin1StringView("fc")) ||
        host.startsWith(QLatin1StringView("fd")))
        return true;
    constexpr QLatin1StringView mapped("::ffff:");
    if (host.startsWith(mapped))
        return isBlockedLowered(host.mid(mapped.size()));
    return false;
}

struct BlockedRange
{
    const char *network;
    int prefix;
};

// Unspecified, "this network", private, shared (carrier NAT), loopback, link-local,
// multicast and the reserved block with the broadcast address.
constexpr BlockedRange blockedIPv4Ranges[] = {
    {"0.0.0.0", 8},      {"10.0.0.0", 8},     {"100.64.0.0", 10},
    {"127.0.0.0", 8},    {"169.254.0.0", 16}, {"172.16.0.0", 12},
    {"192.168.0.0", 16}, {"224.0.0.0", 4},    {"240.0.0.0", 4},
};
// Unspecified, loopback, link-local, unique-local and multicast.
constexpr BlockedRange blockedIPv6Ranges[] = {
    {"::", 128}, {"::1", 128}, {"fe80::", 10}, {"fc00::", 7}, {"ff00::", 8},
};

bool inAnyBlockedRange(const QHostAddress &address, std::span<const BlockedRange> ranges)
{
    return std::ranges::any_of(ranges, [&](const BlockedRange &range) {
        return address.isInSubnet(QHostAddress(QLatin1StringView(range.network)), range.prefix);
    });
}

} // namespace

namespace LinkPreviewHostGuard {

bool isBlockedHost(QStringView host)
{
    return isBlockedLowered(host.toString().toLower());
}

bool isBlockedAddress(const QHostAddress &address)
{
    if (address.isNull())
        return true;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        return inAnyBlockedRange(QHostAddress(v4), blockedIPv4Ranges);
    return inAnyBlockedRange(address, blockedIPv6Ranges);
}

} // namespace LinkPreviewHostGuard
