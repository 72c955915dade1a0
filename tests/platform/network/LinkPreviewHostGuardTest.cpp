/*
 * Checks the two questions the link preview guard answers: whether a host as written in a URL is
 * local, and whether an address it resolved to is. Both are needed, since an ordinary name can
 * still resolve to a local address.
 */
#include "platform/network/qtnetwork/LinkPreviewHostGuard.h"

#include <QtNetwork/QHostAddress>
#include <gtest/gtest.h>

TEST(LinkPreviewHostGuardTest, NamesAndNumericFormsOfLocalHostsAreBlocked)
{
    // Numeric hosts count in their odd spellings too: 2130706433 is 127 * 2^24 + 1, the same
    // address as 0x7f000001 and 127.0.0.1. The neighbours 172.15 and 172.32 mark the ends of the
    // blocked 172.16 to 172.31. "fdexample.com" shows that the fd prefix counts for IPv6
    // addresses, not for names.
    const struct
    {
        const char *host;
        bool blocked;
    } cases[] = {
        {"", true},
        {"localhost", true},
        {"printer.LOCAL..", true},
        {"db.localdomain", true},
        {"metadata.google.internal", true},
        {"intranet.internal", true},
        {"a.localhost", true},
        {"127.0.0.1", true},
        {"10.1.2.3", true},
        {"0.0.0.0", true},
        {"169.254.10.20", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"192.168.1.1", true},
        {"010.1.1.1", true},
        {"2130706433", true},
        {"...", true},
        {"0x7f000001", true},
        {"::1", true},
        {"0:0:0:0:0:0:0:1", true},
        {"::", true},
        {"0:0:0:0:0:0:0:0", true},
        {"fe80::1", true},
        {"fc00::1", true},
        {"fd00::1", true},
        {"::ffff:192.168.0.5", true},
        {"::ffff:203.0.113.5", false},
        {"2001:db8::1", false},
        {"fdexample.com", false},
        {"172.15.0.1", false},
        {"172.32.0.1", false},
        {"169.253.0.1", false},
        {"192.169.0.1", false},
        {"1.2.3.256", false},
        {"example.com", false},
        {"www.localhost.example.com", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinkPreviewHostGuard::isBlockedHost(QString::fromUtf8(c.host)), c.blocked)
            << c.host;
}

TEST(LinkPreviewHostGuardTest, ResolvedAddressesInLocalRangesAreBlocked)
{
    for (const char *blocked :
         {"127.0.0.2", "10.0.0.1", "172.20.1.1", "192.168.0.5", "169.254.169.254", "100.64.0.1",
          "0.0.0.0", "224.0.0.1", "255.255.255.255", "::", "::1", "fe80::1", "fd12::1", "ff02::1",
          "::ffff:10.0.0.1", "::ffff:127.0.0.1"})
        EXPECT_TRUE(
            LinkPreviewHostGuard::isBlockedAddress(QHostAddress(QString::fromUtf8(blocked))))
            << blocked;
    for (const char *allowed : {"93.184.216.34", "172.32.0.1", "2606:4700::1111", "::ffff:8.8.8.8"})
        EXPECT_FALSE(
            LinkPreviewHostGuard::isBlockedAddress(QHostAddress(QString::fromUtf8(allowed))))
            << allowed;
    // A null address, as left by text that does not parse, counts as blocked.
    EXPECT_TRUE(LinkPreviewHostGuard::isBlockedAddress(QHostAddress()));
}
