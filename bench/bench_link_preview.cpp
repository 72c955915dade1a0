/*
 * Measures how link previews load the main thread, first while a page is fetched over loopback
 * HTTP, then while an unchanged list of cards is applied again and again. For the fetch, a server
 * on its own thread serves the page and its icons, a relaxed policy lets the fetcher reach it, and
 * a timer in a local event loop samples two clocks until the fetch reports its end. The largest
 * samples become counters, so the stall is read there and not in the benchmark's time column,
 * which covers whole fetches.
 */
#include "../tests/support/LocalHttpServer.h"
#include "BenchNoteTextView.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/network/NetworkLinkPreviewFetcher.h"
#include "platform/network/qtnetwork/LinkPreviewHostGuard.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtNetwork/QNetworkAccessManager>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// Colours vary from pixel to pixel and with the seed, so no icon is a flat fill: with seed 1, the
// pixel at x 3, y 2 gets red 3, green 15 and blue 1.
QByteArray iconPNG(int side, int seed)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgba((x * seed) & 255, (y * 7 + seed) & 255, (x ^ y) & 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The server answers from its own thread, so only the fetcher's work counts on this one.
struct ServerThread
{
    ServerThread()
    {
        // The move must come first: a blocking queued call to an object of the calling thread
        // would deadlock. Because the constructor waits for the call, `server` and `url` are set
        // before anyone reads them and need no lock.
        anchor.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            &anchor,
            [this] {
                server = new LocalHttpServer;
                QByteArray page = "<html><head><title>A page &amp; its icons</title>";
                for (int i = 0; i < 12; ++i) {
                    const QByteArray path = "/icon-" + QByteArray::number(i) + ".png";
                    page += "<link rel=\"icon\" href=\"" + path + "\">";
                    // Sides grow from 256 to 432 pixels in steps of 16, each with its own seed.
                    server->route(path, {200, iconPNG(256 + 16 * i, i + 1), {}});
                }
                // The padding sits inside the head, after the icon links, so the end of the head
                // comes only after 100,000 more bytes.
                page += QByteArray(100'000, ' ') + "</head></html>";
                server->route("/page", {200, page, {}});
                url = server->url("/page");
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        // The server is deleted on the thread that created it, while that thread's loop still
        // runs; after `quit` this blocking call could wait forever.
        QMetaObject::invokeMethod(
            &anchor, [this] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    QThread thread;
    QObject anchor;
    LocalHttpServer *server = nullptr;
    QByteArray url;
};

LinkPreviewFetchPolicy loopbackPolicy()
{
    LinkPreviewFetchPolicy policy = LinkPreviewFetchPolicy::standard();
    policy.isBlockedHost = [](QStringView host) {
        return host != QLatin1StringView("127.0.0.1") && LinkPreviewHostGuard::isBlockedHost(host);
    };
    policy.isBlockedAddress = [](const QHostAddress &address) {
        return address != QHostAddress(QHostAddress::LocalHost) &&
               LinkPreviewHostGuard::isBlockedAddress(address);
    };
    return policy;
}

// Counts the calling thread only, so both readings of a difference must come from the same thread.
double threadCPUMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The longest time the main thread was busy while a page and its twelve icons arrive: a 1 ms
// timer notes the main thread's own CPU time between its ticks, which a busy machine's
// scheduling does not inflate; the wall-clock gap is reported beside it.
void BM_LinkPreviewFetchLongestStall(benchmark::State &state)
{
    ServerThread server;
    QNetworkAccessManager network;
    NetworkLinkPreviewFetcher fetcher(&network, loopbackPolicy());
    double longest = 0;
    double longestWall = 0;
    bool iconFound = true;
    const auto fetchOnce = [&] {
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        // Both baselines precede the fetch, so the first tick also counts the work of starting it.
        qint64 last = clock.nsecsElapsed();
        double lastCPU = threadCPUMilliseconds();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double cpu = threadCPUMilliseconds();
            // The timer's own 1 ms is taken off: ticks 5 ms apart count as a 4 ms gap. CPU time
            // needs no such correction, since waiting uses none.
            longestWall = std::max(longestWall, (now - last) / 1e6 - 1);
            longest = std::max(longest, cpu - lastCPU);
            last = now;
            lastCPU = cpu;
        });
        tick.start(1);
        const std::unique_ptr<LinkPreviewFetch> fetch = fetcher.fetchMetadata(QUrl(server.url));
        // Nothing else ends the loop, so the signal must arrive after this connection is made.
        QObject::connect(fetch.get(), &LinkPreviewFetch::finished,
                         [&](const LinkPreviewMetadataResult &result) {
                             iconFound = iconFound && result.iconData.has_value();
                             loop.quit();
                         });
        loop.exec();
    };
    // The first fetch loads the image plug-ins and starts the worker threads: a one-off cost.
    fetchOnce();
    // Only the maxima restart; `iconFound` keeps its value, so an icon missing from the warm-up
    // fetch is reported too.
    longest = 0;
    longestWall = 0;
    for (auto _ : state)
        fetchOnce();
    if (!iconFound)
        state.SkipWithError("a fetch came back without its icon");
    state.counters["longest_stall_ms"] = longest;
    state.counters["longest_wall_gap_ms"] = longestWall;
}
BENCHMARK(BM_LinkPreviewFetchLongestStall)->Unit(benchmark::kMillisecond)->Iterations(10);

// An apply of the same 200 cards and a reconcile of their views, as each note update brings.
void BM_LinkPreviewUnchangedApplyAndReconcile(benchmark::State &state)
{
    const BenchNoteTextView text;
    QTextEdit *textView = text.edit.get();
    textView->resize(700, 4000);
    textView->show();
    FloatingKindSlotBase &links =
        floatingKindSlot(text.host, floatingKindOf<FloatingLinkPreview>());
    QList<FloatingLinkPreview> cards;
    for (int i = 0; i < 200; ++i) {
        FloatingLinkPreview card;
        card.id = QUuid::createUuid();
        card.urlString = QStringLiteral("https://example.com/%1").arg(i);
        card.domain = QStringLiteral("example.com");
        card.title = QStringLiteral("Page %1").arg(i);
        card.metadataState = FloatingLinkPreviewMetadataState::ready;
        // Two columns, with 24 points between rows: card 7 lands at x 320, y 260.
        card.x = 20 + (i % 2) * 300;
        card.y = 20 + (i / 2) * 80;
        card.widthPoints = 250;
        card.heightPoints = 56;
        cards.append(card);
    }
    // Loads the cards before timing starts, so each timed apply brings the same ids and values
    // again.
    FloatingRecords<FloatingLinkPreview>::reload(text.host, cards);
    for (auto _ : state) {
        FloatingRecords<FloatingLinkPreview>::apply(text.host, cards, QStringLiteral("Move Link"));
        reconcileFloatingSlot(links);
    }
}
BENCHMARK(BM_LinkPreviewUnchangedApplyAndReconcile)->Unit(benchmark::kMicrosecond);

} // namespace
