/*
 * Exercises link cards from insertion to deletion, with their metadata, frame limits, gestures,
 * captions, pasting, opening and address prompt. Tests act on the hosting, then compare the stored
 * record, the card's view and the name of the undo step. Edits gather in an open step until
 * endHostingUndoStep closes it, so tests call that before they read the name. Waits run on the
 * fixture's scheduler; the prompt test alone uses real Qt timers.
 */
#include "LinkFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/paste/CopiedObjectPaste.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/links/FloatingLinkPreviewView.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

TEST(LinkPreviewHostingTest, AnInsertedCardLoadsThenTakesItsResultWithoutAnUndoStep)
{
    LinkFixture f;
    f.scheduler.manualClock().setWallTime(Date(5000));
    const QUuid id = f.links.insert(QUrl("https://www.Example.com/a"), std::nullopt,
                                    QStringLiteral("Insert Link"));
    const FloatingLinkPreview &card = f.stored(id);
    EXPECT_EQ(card.urlString, QStringLiteral("https://www.example.com/a"));
    EXPECT_EQ(card.domain, QStringLiteral("example.com"));
    EXPECT_EQ(card.metadataState, FloatingLinkPreviewMetadataState::loading);
    EXPECT_EQ(card.title, std::nullopt);
    EXPECT_EQ((Size{card.widthPoints, card.heightPoints}), (Size{250, 56}));
    EXPECT_EQ(card.addedAt, Date(5000));
    EXPECT_EQ(f.host().selectedObject(), std::make_pair(FloatingKind::linkPreview, id));
    ASSERT_EQ(f.source.requested, QList<QUrl>{QUrl("https://www.example.com/a")});
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Insert Link"));
    // Counted after the insert step is closed, so an equal count later shows that the arriving
    // title was written without a step of its own.
    const int steps = f.undo().stepCount();

    f.scheduler.manualClock().setWallTime(Date(5001));
    ASSERT_TRUE(f.source.finish(0, titled));
    EXPECT_EQ(f.stored(id).title, QStringLiteral("Example"));
    EXPECT_EQ(f.stored(id).metadataState, FloatingLinkPreviewMetadataState::ready);
    EXPECT_EQ(f.stored(id).metadataUpdatedAt, Date(5001));
    EXPECT_EQ(f.links.view(id)->card().title, QStringLiteral("Example"));
    EXPECT_EQ(f.undo().stepCount(), steps);
    EXPECT_FALSE(f.links.isFetching(id));

    // A second card finds another free spot.
    const QUuid second =
        f.links.insert(QUrl("https://b.example"), std::nullopt, QStringLiteral("Insert Link"));
    EXPECT_FALSE(f.links.frameFor(f.stored(second)).intersects(f.links.frameFor(f.stored(id))));
}

TEST(LinkPreviewHostingTest, TheFrameHoldsTheBodyWithinItsLimitsAndGrowsByStrips)
{
    LinkFixture f;
    FloatingLinkPreview card = linkAt(60, 60);
    // The frame adds 6 pt on each side of the body: a body at 60 gives an origin of 54, and 250 by
    // 56 becomes 262 by 68.
    EXPECT_EQ(f.links.frameFor(card), (Rect{54, 54, 250 + 12, 56 + 12}));
    card.footnoteID = QUuid::createUuid();
    // A footnote adds 24 pt of width to the bare 262, and the reminder below adds 26 more, giving
    // 286 and then 312.
    EXPECT_EQ(f.links.frameFor(card).width(), 250 + 36);
    f.reminded.insert(card.id);
    EXPECT_EQ(f.links.frameFor(card).width(), 250 + 62);
    card.caption = QStringLiteral("Read later");
    EXPECT_EQ(f.links.frameFor(card).height(), 56 + 12 + 20);
    card.caption = QString();
    EXPECT_EQ(f.links.frameFor(card).height(), 56 + 12);

    FloatingLinkPreview sized = linkAt(60, 60);
    // A body height of 10 is raised to 48. The width of 1000 is cut to 620, or to the text width
    // plus 18 where that is less, and the later 100 is raised to 180.
    sized.heightPoints = 10;
    sized.widthPoints = 1000;
    const double layout = layoutWidthOf(*f.view);
    EXPECT_EQ(f.links.frameFor(sized).height(), 48 + 12);
    EXPECT_EQ(f.links.frameFor(sized).width(), std::min(620.0, layout + 18) + 12);
    sized.widthPoints = 100;
    EXPECT_EQ(f.links.frameFor(sized).width(), 180 + 12);

    for (const double x : {-5000.0, 5000.0, std::nan("")}) {
        // Coordinates far outside the page, or not a number at all, must still give a finite frame
        // with its body inside the band. The band reaches 9 pt past the text column on both sides,
        // which matches the 18 in the width limit.
        FloatingLinkPreview far = linkAt(x, std::nan(""));
        const Rect frame = f.links.frameFor(far);
        EXPECT_GE(frame.minX() + 6, textInsetOf(*f.view).width() - 9) << x;
        EXPECT_LE(frame.minX() + 6 + 250, textInsetOf(*f.view).width() + layout + 9) << x;
        EXPECT_TRUE(std::isfinite(frame.minY()));
    }
}

TEST(LinkPreviewHostingTest, GesturesCommitOnceAndResizeStopsAtTheStoredMinimum)
{
    LinkFixture f;
    const QUuid id = f.add(linkAt(80, 80));
    FloatingLinkPreviewView &view = *f.links.view(id);
    // The point is the frame's origin, so the committed body lands 6 pt further in, at 126, 156.
    f.links.dragView(view, {120, 150});
    EXPECT_EQ(f.stored(id).x, 80) << "a live drag leaves the record";
    // The flag tells a resize from a move: false stores this as Move Link, true below as Resize
    // Link.
    f.links.commitGesture(view, false);
    EXPECT_EQ((Point{f.stored(id).x, f.stored(id).y}), (Point{126, 156}));
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Move Link"));

    const Rect frame = view.frame();
    // Asks for 40 by 20 and stops at the smallest body, 180 by 48, plus the 12 pt of margin.
    f.links.resizeView(view, {frame.origin, {40, 20}});
    EXPECT_EQ(view.frame().size, (Size{180 + 12, 48 + 12}));
    f.links.commitGesture(view, true);
    EXPECT_EQ((Size{f.stored(id).widthPoints, f.stored(id).heightPoints}), (Size{180, 48}));
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Resize Link"));
    f.links.resizeView(view, {frame.origin, {5000, 5000}});
    EXPECT_EQ(view.frame().height(), 180 + 12);
}

TEST(LinkPreviewHostingTest, DeletingTakesTheFootnoteAndTheFetchInOneStep)
{
    LinkFixture f;
    const QUuid id =
        f.links.insert(QUrl("https://example.com"), std::nullopt, QStringLiteral("Insert Link"));
    endHostingUndoStep();
    f.links.insertFootnote(id);
    endHostingUndoStep();
    const QUuid footnote = *f.stored(id).footnoteID;
    EXPECT_EQ(f.undoName(), QStringLiteral("Insert Footnote"));

    // A second footnote is not made: the card's own opens.
    f.links.insertFootnote(id);
    EXPECT_EQ(f.stored(id).footnoteID, footnote);
    EXPECT_EQ(f.footnotes.live.size(), 1);
    EXPECT_EQ(f.footnotes.presented.last(), footnote);

    f.confirmDeletion = false;
    f.links.select(id);
    // A refused deletion still returns true: the result says that a selected card was dealt with,
    // not that it is gone. With nothing selected, as at the end, it is false.
    EXPECT_TRUE(f.links.deleteSelected());
    EXPECT_TRUE(f.cards.record(id));
    EXPECT_EQ(f.asked, 1);

    f.confirmDeletion = true;
    EXPECT_TRUE(f.links.deleteSelected());
    EXPECT_FALSE(f.cards.record(id));
    EXPECT_TRUE(f.footnotes.live.isEmpty());
    EXPECT_FALSE(f.links.isFetching(id));
    EXPECT_FALSE(f.source.finish(0, titled)) << "the fetch was cancelled";
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Delete Link"));
    EXPECT_FALSE(f.links.deleteSelected());

    f.undo().undo();
    ASSERT_TRUE(f.cards.record(id));
    EXPECT_EQ(f.stored(id).footnoteID, footnote);
}

TEST(LinkPreviewHostingTest, CaptionsAreNamedByTheirChange)
{
    LinkFixture f;
    const QUuid id = f.add(linkAt(60, 60));
    // The rows run in order on one card, since each name depends on the caption before it as well
    // as the new one. Going from none to empty and from empty to text both count as adding, text
    // to other text is an edit, and nullopt removes.
    const struct
    {
        std::optional<QString> caption;
        const char *name;
    } steps[] = {{QString(), "Add Caption"},
                 {QStringLiteral("one"), "Add Caption"},
                 {QStringLiteral("two"), "Edit Caption"},
                 {std::nullopt, "Remove Caption"}};
    for (const auto &step : steps) {
        f.links.setCaption(id, step.caption);
        endHostingUndoStep();
        // An empty caption and no caption are different optionals, so the first row must store the
        // empty string itself.
        EXPECT_EQ(f.stored(id).caption, step.caption);
        EXPECT_EQ(f.undoName(), QString::fromUtf8(step.name));
    }
    f.links.setCaption(id, QStringLiteral("grown"));
    EXPECT_EQ(f.links.view(id)->frame().height(), 56 + 12 + 20) << "the card grows at once";
}

TEST(LinkPreviewHostingTest, OnlyTheLatestFetchOfACardIsApplied)
{
    LinkFixture f;
    FloatingLinkPreview card = linkAt(60, 60);
    card.title = QStringLiteral("Old");
    const QUuid id = f.add(card);
    const FloatingLinkPreview before = f.stored(id);
    endHostingUndoStep();

    // The second refresh replaces the first, whose fetch is deleted; index 0 is then null and
    // index 1 is the one still running.
    f.links.refreshMetadata(id, true);
    f.links.refreshMetadata(id, true);
    EXPECT_EQ(f.stored(id).metadataState, FloatingLinkPreviewMetadataState::loading);
    EXPECT_EQ(f.stored(id).title, QStringLiteral("Old")) << "a refresh keeps title and icon";
    EXPECT_FALSE(f.source.finish(0, titled)) << "the first fetch was cancelled";
    // This result has neither title nor icon. The card ends ready because it kept the title Old;
    // the same kind of result at the end of the test gives failed, as the title was cleared by
    // then.
    ASSERT_TRUE(f.source.finish(1, {std::nullopt, QUrl("https://example.com/"), std::nullopt}));
    EXPECT_EQ(f.stored(id).metadataState, FloatingLinkPreviewMetadataState::ready);
    EXPECT_EQ(f.stored(id).title, QStringLiteral("Old"));
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Refresh Link Preview"));
    // Both refreshes and the merged result fall in one step, so a single undo returns the whole
    // record to its earlier state.
    f.undo().undo();
    EXPECT_EQ(f.stored(id), before);

    // Editing the address while a fetch runs drops that fetch's result, even for the same
    // address, and clears what the card showed.
    f.links.refreshMetadata(id, false);
    const qsizetype running = f.source.fetches.size() - 1;
    // Stands in for the address prompt and returns the address it was offered. It dereferences
    // initial, so it relies on editAddress passing one.
    f.links.askForAddress = [](const QString &, const std::optional<QString> &initial) {
        return std::optional(QUrl(*initial));
    };
    f.links.editAddress(id);
    EXPECT_EQ(f.stored(id).title, std::nullopt);
    EXPECT_EQ(f.stored(id).metadataState, FloatingLinkPreviewMetadataState::loading);
    EXPECT_FALSE(f.source.finish(running, titled));
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Edit Link"));
    ASSERT_TRUE(f.source.finish(f.source.fetches.size() - 1,
                                {std::nullopt, QUrl("https://example.com/"), {}}));
    EXPECT_EQ(f.stored(id).metadataState, FloatingLinkPreviewMetadataState::failed);
}

TEST(LinkPreviewHostingTest, MergingKeepsEarlierFindsAndStampsOnlyChanges)
{
    FloatingLinkPreview record = linkAt(0, 0);
    record.metadataState = FloatingLinkPreviewMetadataState::loading;
    record.metadataUpdatedAt = Date(1);
    const Date now(2);
    const LinkPreviewMetadataResult domainOnly{std::nullopt, QUrl("https://www.example.com/"), {}};

    FloatingLinkPreview merged = LinkPreviewHosting::mergedMetadata(domainOnly, record, now);
    EXPECT_EQ(merged.metadataState, FloatingLinkPreviewMetadataState::failed);
    EXPECT_EQ(merged.metadataUpdatedAt, Date(1));

    record.title = QStringLiteral("Kept");
    merged = LinkPreviewHosting::mergedMetadata(domainOnly, record, now);
    EXPECT_EQ(merged.metadataState, FloatingLinkPreviewMetadataState::ready);
    EXPECT_EQ(merged.title, QStringLiteral("Kept"));
    EXPECT_EQ(merged.metadataUpdatedAt, Date(1));

    // A new domain and an icon are real changes, so this merge takes the stamp now.
    merged = LinkPreviewHosting::mergedMetadata(
        {std::nullopt, QUrl("http://moved.example/x"), QByteArray("png")}, record, now);
    EXPECT_EQ(merged.domain, QStringLiteral("moved.example"));
    EXPECT_EQ(merged.iconData, QByteArray("png"));
    EXPECT_EQ(merged.metadataUpdatedAt, now);
}

TEST(LinkPreviewHostingTest, ACardLeftLoadingIsFetchedAgainAfterAMinute)
{
    LinkFixture f;
    f.scheduler.manualClock().setWallTime(Date(1000));
    FloatingLinkPreview card = linkAt(60, 60);
    card.metadataState = FloatingLinkPreviewMetadataState::loading;
    // The card is 30 s old when its view is made, so it passes a minute 30 s later; the recheck
    // comes one second after that, at 31 s.
    card.addedAt = Date(970);
    const QUuid id = f.add(card);
    EXPECT_TRUE(f.source.requested.isEmpty());
    f.scheduler.advanceSeconds(30.5);
    EXPECT_TRUE(f.source.requested.isEmpty()) << "the recheck comes 31 s after the view";
    f.scheduler.advanceSeconds(0.5);
    ASSERT_EQ(f.source.requested.size(), 1);
    EXPECT_TRUE(f.links.isFetching(id));

    // Older than a minute when its view is made: fetched at once.
    FloatingLinkPreview old = linkAt(400, 60);
    old.metadataState = FloatingLinkPreviewMetadataState::loading;
    old.addedAt = Date(0);
    f.add(old);
    f.scheduler.runDue();
    EXPECT_EQ(f.source.requested.size(), 2);
}

TEST(LinkPreviewHostingTest, ACardStampedInTheFutureIsFetchedAgainWithinAMinute)
{
    // A synced card from a device whose clock runs years ahead.
    LinkFixture f;
    f.scheduler.manualClock().setWallTime(Date(1000));
    FloatingLinkPreview card = linkAt(60, 60);
    card.metadataState = FloatingLinkPreviewMetadataState::loading;
    // The raw age is negative by three years, and a wait worked out from it would last as long. It
    // counts as zero instead, so the recheck comes after 60 + 1 s: nothing at 60.5, a fetch at 61.
    card.addedAt = Date(1000 + 86400.0 * 365 * 3);
    const QUuid id = f.add(card);
    f.scheduler.advanceSeconds(60.5);
    EXPECT_TRUE(f.source.requested.isEmpty());
    f.scheduler.advanceSeconds(0.5);
    ASSERT_EQ(f.source.requested.size(), 1);
    EXPECT_TRUE(f.links.isFetching(id));
}

TEST(LinkPreviewHostingTest, APastedCopyFetchesAgainOnlyWhileItIsLoading)
{
    LinkFixture f;
    // A fetch belongs to the card that asked for it, so a copy taken while loading has none unless
    // the paste starts one. A ready copy needs no new fetch.
    for (const auto state :
         {FloatingLinkPreviewMetadataState::ready, FloatingLinkPreviewMetadataState::loading}) {
        FloatingLinkPreview copied = linkAt(60, 60);
        copied.metadataState = state;
        QMimeData data;
        ObjectCopyWriters::write(data, copied);
        const std::optional<QUuid> pasted = CopiedObjectPaste::paste(f.host(), data, Date(0));
        ASSERT_TRUE(pasted);
        EXPECT_EQ(f.links.isFetching(*pasted), state == FloatingLinkPreviewMetadataState::loading);
    }
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Paste Link"));
}

TEST(LinkPreviewHostingTest, OpeningGoesThroughTheLinkHandlerAndEndsTheSelection)
{
    LinkFixture f;
    const QUuid id = f.add(linkAt(60, 60));
    f.links.select(id);
    f.links.open(id);
    EXPECT_EQ(f.opened, QStringList{QStringLiteral("https://example.com/page")});
    EXPECT_EQ(f.host().selectedObject(), std::nullopt);
}

TEST(LinkPreviewHostingTest, ThePromptAddsTheSchemeAndStaysOpenForOtherSchemes)
{
    LinkFixture f;
    QStringList errors;
    int step = 0;
    // promptAndInsert blocks in the panel's own event loop, so the test answers from a timer that
    // fires inside it.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&] {
        QWidget *panel = QApplication::activeModalWidget();
        if (!panel)
            return;
        auto *field = panel->findChild<QLineEdit *>();
        const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>();
        QPushButton *confirm = nullptr;
        for (QPushButton *button : buttons)
            if (button->text() == QStringLiteral("Insert"))
                confirm = button;
        ASSERT_TRUE(field && confirm);
        if (step == 0) {
            field->setText(QStringLiteral("ftp://x.org"));
            ++step;
            confirm->click();
        } else if (step == 1) {
            QLabel *message = nullptr;
            for (QLabel *label : panel->findChildren<QLabel *>())
                if (label->text().startsWith(QStringLiteral("Enter a valid")))
                    message = label;
            errors.append(message ? message->text() : QString());
            EXPECT_EQ(field->text(), QStringLiteral("ftp://x.org"));
            field->setText(QStringLiteral("example.com"));
            ++step;
            confirm->click();
        }
    });
    poll->start(20);
    // Closes a panel still open after 5 s, so a failed step ends in a failed check rather than a
    // hang.
    QTimer::singleShot(5000, [] {
        if (QWidget *stray = QApplication::activeModalWidget())
            stray->close();
    });
    f.links.promptAndInsert();
    // The timer's lambda holds references to locals of this test, so it is deleted as soon as the
    // prompt returns.
    delete poll;
    EXPECT_EQ(errors, QStringList{QStringLiteral("Enter a valid http or https web address.")});
    ASSERT_EQ(f.cards.records().size(), 1);
    EXPECT_EQ(f.cards.records().first().urlString, QStringLiteral("https://example.com"));
}
