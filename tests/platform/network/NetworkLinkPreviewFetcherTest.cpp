/*
 * Runs the link preview fetcher against an HTTP server on the loopback address and checks what it
 * reports and which requests reach that server. A test registers routes first, then fetches
 * through the LoopbackFetcher fixture, whose policy replaces name lookup and the clock, so
 * addresses come from a table and deadlines pass when the test says so. Results arrive through the
 * finished signal, which needs a running event loop. The server's request log is the evidence for
 * what was, and was not, asked for.
 */
#include "LocalHttpServer.h"
#include "platform/network/qtnetwork/LinkPreviewHostGuard.h"
#include "platform/network/NetworkLinkPreviewFetcher.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtNetwork/QNetworkAccessManager>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A plain blue square built in memory; the side is what a test varies to tell a small icon from a
// large one.
QByteArray pngOfSide(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The standard policy with one exception, the test server's address; names resolve from
// the table, an unknown name to nothing. Nothing leaves the machine.
struct LoopbackFetcher
{
    LoopbackFetcher()
    {
        LinkPreviewFetchPolicy policy = LinkPreviewFetchPolicy::standard();
        policy.isBlockedHost = [](QStringView host) {
            return host != QLatin1StringView("127.0.0.1") &&
                   LinkPreviewHostGuard::isBlockedHost(host);
        };
        policy.isBlockedAddress = [](const QHostAddress &address) {
            return address != QHostAddress(QHostAddress::LocalHost) &&
                   LinkPreviewHostGuard::isBlockedAddress(address);
        };
        // Logs the host first, so a test can see whether a lookup took place at all, then answers
        // before returning. An address literal resolves to itself, because the server's own URL
        // has no entry in the table. The lambda holds this, so the fixture must stay where it was
        // built.
        policy.resolve =
            [this](const QString &host, QObject *,
                   std::function<void(const LinkPreviewFetchPolicy::Addresses &)> answer) {
                resolved.append(host);
                const QHostAddress literal(host);
                answer(!literal.isNull() ? LinkPreviewFetchPolicy::Addresses{literal}
                                         : names.value(host));
            };
        policy.scheduler = &scheduler;
        fetcher = std::make_unique<NetworkLinkPreviewFetcher>(&network, policy);
    }

    // Takes the result from the first argument of the first emission. The spy is attached after
    // fetchMetadata has returned, so a fetch has to report later, from the event loop, to be seen
    // here. If nothing arrives within ten real seconds, the expectation fails and a default result
    // is returned.
    LinkPreviewMetadataResult fetch(const QByteArray &url)
    {
        const std::unique_ptr<LinkPreviewFetch> job = fetcher->fetchMetadata(QUrl(url));
        QSignalSpy finished(job.get(), &LinkPreviewFetch::finished);
        EXPECT_TRUE(finished.wait(10'000));
        return finished.value(0).value(0).value<LinkPreviewMetadataResult>();
    }

    QNetworkAccessManager network;
    ManualScheduler scheduler;
    QHash<QString, LinkPreviewFetchPolicy::Addresses> names;
    QStringList resolved;
    // Declared after the network, the scheduler and the table that its policy reaches into, so it
    // is destroyed before them.
    std::unique_ptr<NetworkLinkPreviewFetcher> fetcher;
    LocalHttpServer server;
};

// The size counts the whole body: the markup takes 26 bytes, so 250'000 adds 249,974 spaces. The
// title stands at the front, so a reader that merely cut the page at the cap would still find it
// and fail the test.
QByteArray pageOfSize(qsizetype size)
{
    QByteArray page = "<html><title>Sized</title>";
    page.append(QByteArray(size - page.size(), ' '));
    return page;
}

} // namespace

TEST(NetworkLinkPreviewFetcherTest, ThePageGivesTitleDomainAndTheLargestIcon)
{
    LoopbackFetcher f;
    // The title is escaped twice and still has to come out readable: &amp;lt; turns into &lt; and
    // then into <, and the two spaces shrink to one.
    f.server.route("/page", {200,
                             "<title>A &amp;lt;  B</title>"
                             "<link rel=icon href=x><link rel=\"icon\" href=\"/small.png\">"
                             "<link rel=\"apple-touch-icon\" href=\"/big.png\">"
                             "<link rel=\"mask-icon\" href=\"/mask.png\">",
                             {{"Content-Type", "text/html"}}});
    f.server.route("/small.png", {200, pngOfSide(180), {}});
    f.server.route("/big.png", {200, pngOfSide(512), {}});
    f.server.route("/favicon.ico", {200, "not an image", {}});

    const LinkPreviewMetadataResult result = f.fetch(f.server.url("/page"));
    EXPECT_EQ(result.title, QStringLiteral("A < B"));
    EXPECT_EQ(result.answeredURL, QUrl(f.server.url("/page")));
    ASSERT_TRUE(result.iconData);
    // The 512-pixel icon comes back at 256 a side, so it is scaled down and not passed on as
    // served.
    EXPECT_EQ(QImage::fromData(*result.iconData).size(), QSize(256, 256));
    EXPECT_FALSE(f.server.received("/mask.png"));
    // The site's customary icon paths are tried even though the page names icons of its own.
    EXPECT_TRUE(f.server.received("/apple-touch-icon-precomposed.png"));
    for (const LocalHttpServer::Request &request : f.server.requests())
        EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/5.0") << request.path.data();
}

TEST(NetworkLinkPreviewFetcherTest, APageOverTheCapIsRefusedWholeStatedOrCounted)
{
    LoopbackFetcher f;
    // The cap is inclusive: 250,000 bytes still give a title, one byte more gives none. Both ways
    // of learning the size, told in advance or counted on arrival, must agree on that.
    f.server.route("/exact", {200, pageOfSize(250'000), {}});
    f.server.route("/stated", {200, pageOfSize(250'001), {}});
    f.server.route("/counted", {200, pageOfSize(250'001), {}, false});
    f.server.route("/apple-touch-icon.png", {200, pngOfSide(64), {}});

    EXPECT_EQ(f.fetch(f.server.url("/exact")).title, QStringLiteral("Sized"));
    const LinkPreviewMetadataResult stated = f.fetch(f.server.url("/stated"));
    EXPECT_EQ(stated.title, std::nullopt);
    // The icon still comes from the site's fallback addresses.
    EXPECT_TRUE(stated.iconData);
    EXPECT_EQ(f.fetch(f.server.url("/counted")).title, std::nullopt);
}

TEST(NetworkLinkPreviewFetcherTest, RedirectsPassTheGuardEveryTime)
{
    LoopbackFetcher f;
    const QByteArray port = QByteArray::number(f.server.port());
    f.server.route("/target", {200, "<title>Arrived</title>", {}});
    f.server.redirect("/fine", "/target");
    // These targets break different rules: a blocked name, a scheme, a loopback address other than
    // the exempted one, an IPv6 loopback address, and a redirect that never ends.
    f.server.redirect("/to-localhost", "http://localhost:" + port + "/target");
    f.server.redirect("/to-ftp", "ftp://127.0.0.1:" + port + "/target");
    f.server.redirect("/to-loopback-2", "http://127.0.0.2:" + port + "/target");
    f.server.redirect("/to-ipv6", "http://[::1]:" + port + "/target");
    f.server.redirect("/loop", "/loop");

    const LinkPreviewMetadataResult followed = f.fetch(f.server.url("/fine"));
    EXPECT_EQ(followed.title, QStringLiteral("Arrived"));
    EXPECT_EQ(followed.answeredURL, QUrl(f.server.url("/target")));
    for (const char *refused :
         {"/to-localhost", "/to-ftp", "/to-loopback-2", "/to-ipv6", "/loop"}) {
        // The log grows through the whole test and already holds the /target request made by
        // /fine, so the check below starts at this index.
        const int before = int(f.server.requests().size());
        const LinkPreviewMetadataResult result = f.fetch(f.server.url(refused));
        EXPECT_EQ(result.title, std::nullopt) << refused;
        // After a refusal the answered URL stays the address first asked for, not the one the
        // redirect named.
        EXPECT_EQ(result.answeredURL, QUrl(f.server.url(refused))) << refused;
        for (qsizetype i = before; i < f.server.requests().size(); ++i)
            EXPECT_NE(f.server.requests()[i].path, "/target") << refused;
    }
}

TEST(NetworkLinkPreviewFetcherTest, ANameThatResolvesToAPrivateAddressIsNeverRequested)
{
    LoopbackFetcher f;
    f.names.insert(QStringLiteral("innocent.example"), {QHostAddress("10.0.0.7")});
    // One public and one private address: a single blocked address among the answers is enough to
    // refuse the name.
    f.names.insert(QStringLiteral("mixed.example"),
                   {QHostAddress("93.184.216.34"), QHostAddress("192.168.1.1")});
    for (const char *url :
         {"http://innocent.example/", "http://mixed.example/", "http://unknown.example/"}) {
        const LinkPreviewMetadataResult result = f.fetch(url);
        EXPECT_EQ(result, (LinkPreviewMetadataResult{std::nullopt, QUrl(url), std::nullopt}))
            << url;
    }
    // Shows that the lookup did run, so the empty result above comes from the address and not from
    // the name.
    EXPECT_TRUE(f.resolved.contains(QStringLiteral("innocent.example")));

    // A blocked name is refused before any lookup.
    f.resolved.clear();
    EXPECT_EQ(f.fetch("http://www.localhost:1/").answeredURL, QUrl("http://www.localhost:1/"));
    EXPECT_TRUE(f.resolved.isEmpty());
    EXPECT_TRUE(f.server.requests().isEmpty());
}

TEST(NetworkLinkPreviewFetcherTest, DeletingAFetchCancelsIt)
{
    LoopbackFetcher f;
    f.server.route("/page", {200, "<title>Late</title>", {}});
    std::unique_ptr<LinkPreviewFetch> job = f.fetcher->fetchMetadata(QUrl(f.server.url("/page")));
    bool reported = false;
    QObject::connect(job.get(), &LinkPreviewFetch::finished, [&reported] { reported = true; });
    job.reset();
    // Keeps the event loop running for a while, so that a reply still under way would have its
    // chance to report.
    QTest::qWait(200);
    EXPECT_FALSE(reported);
}

TEST(NetworkLinkPreviewFetcherTest, APageThatTricklesEndsAtTheTotalDeadline)
{
    LoopbackFetcher f;
    // A byte every 50 ms never trips the inactivity timeout, and would take 50 s in all.
    f.server.route("/slow", {200, QByteArray(1000, 'x'), {}, true, 50});
    // Does not use fetch(), which would block until the end; the clock has to be moved while the
    // page is still loading.
    const std::unique_ptr<LinkPreviewFetch> job = f.fetcher->fetchMetadata(QUrl(f.server.url("/slow")));
    QSignalSpy finished(job.get(), &LinkPreviewFetch::finished);
    QTRY_VERIFY_WITH_TIMEOUT(f.server.received("/slow"), 10'000);

    // The clock moves 9.9 seconds here and 0.2 further down, 10.1 in all, so the deadline must lie
    // between the two. Until then neither a result nor a request for a fallback icon may appear.
    f.scheduler.advanceSeconds(9.9);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_FALSE(f.server.received("/favicon.ico"));

    // The page is given up; the fallback icons are asked for, and answer at once.
    f.scheduler.advanceSeconds(0.2);
    ASSERT_TRUE(finished.wait(10'000));
    EXPECT_EQ(finished.value(0).value(0).value<LinkPreviewMetadataResult>().title, std::nullopt);
    EXPECT_TRUE(f.server.received("/favicon.ico"));
}

TEST(NetworkLinkPreviewFetcherTest, WithoutANetworkEveryFetchAnswersWithNothingFound)
{
    // A null network is accepted, and the answer still comes through the signal and the event
    // loop, so callers need no separate path for it.
    NetworkLinkPreviewFetcher fetcher(nullptr, {});
    const QUrl url("https://example.com/a");
    const std::unique_ptr<LinkPreviewFetch> job = fetcher.fetchMetadata(url);
    QSignalSpy finished(job.get(), &LinkPreviewFetch::finished);
    ASSERT_TRUE(finished.wait(10'000));
    const LinkPreviewMetadataResult nothing{std::nullopt, url, std::nullopt};
    EXPECT_EQ(finished.value(0).value(0).value<LinkPreviewMetadataResult>(), nothing);
}
