/*
 * Follows a fan bubble origin from setFanBubbleOrigin through setPreferences to the published
 * signal and then to preferences.json. Both coordinates must arrive in one signal and be saved or
 * left out together.
 */
#include "StoreFixture.h"

#include <QtTest/QSignalSpy>

namespace {

using StoreFanBubbleOriginTest = StoreFixture;

// A dropped fan bubble's origin is published and saved as one pair, so no half-moved origin
// can be saved, synced or read back.
TEST_F(StoreFanBubbleOriginTest, BothCoordinatesArriveInOneChange)
{
    startStore();
    QSignalSpy published(store.get(), &NoteStore::preferencesChanged);
    // The three cases run in order on one store: a plain point, one with a negative fraction, and
    // no origin, which has to clear the point set before it.
    for (const std::optional<Point> &origin :
         {std::optional(Point{209, 109}), std::optional(Point{-60.5, 9}), std::optional<Point>()}) {
        published.clear();
        AppPreferences preferences = store->preferences();
        ASSERT_TRUE(preferences.setFanBubbleOrigin(origin));
        store->setPreferences(preferences);
        ASSERT_EQ(published.size(), 1);
        const auto sent = published.at(0).at(0).value<AppPreferences>();
        EXPECT_EQ(sent.fanBubbleOriginX, origin ? std::optional(origin->x) : std::nullopt);
        EXPECT_EQ(sent.fanBubbleOriginY, origin ? std::optional(origin->y) : std::nullopt);

        // The file is read only after the save delay has passed, since the change is written by
        // the debounced save.
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        const QJsonObject saved =
            parseJsonDocument(fileBytes(QStringLiteral("preferences.json")))->toObject();
        // Without an origin both keys must be absent, not written as zero, which would be a valid
        // position.
        EXPECT_EQ(saved.contains(u"fanBubbleOriginX"), origin.has_value());
        EXPECT_EQ(saved.contains(u"fanBubbleOriginY"), origin.has_value());
        if (origin) {
            EXPECT_EQ(saved.value(u"fanBubbleOriginX").toDouble(), origin->x);
            EXPECT_EQ(saved.value(u"fanBubbleOriginY").toDouble(), origin->y);
        }
    }
}

} // namespace
