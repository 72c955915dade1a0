/*
 * Tests the attachment popover in two ways: direct calls to the text and size helpers, and a real
 * list shown over an anchor window. The window tests hand thumbs to the popover, drain a manual
 * scheduler so that the deferred show runs, then inspect the list and its rows. The same scheduler
 * decides when a tap or a file action is reported after the popover has closed. File sizes take
 * another path: they are read on the global thread pool, so tests with real files wait for each
 * row's signal instead of the scheduler.
 */
#include "HoverEvents.h"
#include "library/attachments/GridAttachmentList.h"
#include "library/attachments/GridAttachmentPopover.h"
#include "library/attachments/GridAttachmentRow.h"
#include "library/attachments/GridAttachmentRows.h"
#include "library/cardbody/MiniThumbnails.h"
#include "model/attachments/GridAttachmentCategory.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/popovers/SafePopover.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThreadPool>
#include <QtTest/QTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Has nothing cached and drops the completion callback, so no image ever reaches a row and the
// tests need not wait for pictures.
class PopoverNoThumbnails final : public MiniThumbnails
{
public:
    std::optional<QImage> cachedImage(const FullPictureThumbnailSource &) override { return {}; }
    void load(const FullPictureThumbnailSource &, QObject *,
              std::function<void(const QImage &)>) override
    {}
};

// Fresh ids on each call keep two thumbs of the same kind apart when a test compares ids. An
// omitted text stays nullopt, which is not the same input as an empty string; the row order test
// passes an empty language on purpose.
FloaterThumb popoverThumb(FloaterThumb::Kind kind, std::optional<QString> filename = {},
                          std::optional<QString> extension = {},
                          std::optional<QString> codeLanguage = {})
{
    FloaterThumb thumb;
    thumb.id = QUuid::createUuid();
    thumb.attachmentID = QUuid::createUuid();
    thumb.kind = kind;
    thumb.filename = std::move(filename);
    thumb.fileExtension = std::move(extension);
    thumb.codeLanguage = std::move(codeLanguage);
    return thumb;
}

// The local URL is what sets these thumbs apart: in the row order test only the row built from one
// gets the open and reveal buttons. The path is not checked here, so a test can name a file that
// does not exist.
FloaterThumb popoverFileThumb(const QString &path, const QString &filename,
                              const QString &extension)
{
    FloaterThumb thumb = popoverThumb(FloaterThumb::Kind::file, filename, extension);
    thumb.sidecarURL = QUrl::fromLocalFile(path);
    return thumb;
}

void popoverWriteFile(const QString &path, qsizetype bytes)
{
    QFile file(path);
    // A fatal assertion needs a void function and leaves only this helper; the calling test
    // carries on after it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content does not matter, only its length, which the size texts are derived from. The
    // file is closed when the helper returns, so the bytes are on disk before a row reads them.
    file.write(QByteArray(bytes, 'x'));
}

class GridAttachmentPopoverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        anchor.resize(400, 300);
        anchor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchor));
        popover = new GridAttachmentPopover(anchor, scheduler, thumbnails);
    }

    QString file(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // Shows the list and runs the deferred show.
    GridAttachmentList *showList(const QList<FloaterThumb> &thumbs,
                                 GridAttachmentPopover::Actions actions = {})
    {
        // The rect lies at the lower left of the 400 by 300 anchor and ends at y 294, just above
        // the bottom edge.
        popover->show(thumbs, QRect(10, 250, 44, 44), std::move(actions));
        scheduler.runDue();
        return popover->list();
    }

    // Counts one signal per row that has a file path and spins the event loop for up to five
    // seconds. Call it straight after showing the list: a signal sent before these connections
    // exist is not counted, and the wait would run out. Without file rows the target is 0 and it
    // returns true at once.
    static bool waitForSizes(const QList<GridAttachmentRow *> &rows)
    {
        QList<GridAttachmentRow *> waiting;
        for (GridAttachmentRow *row : rows)
            if (row->filePath())
                waiting.append(row);
        int loaded = 0;
        for (GridAttachmentRow *row : waiting)
            QObject::connect(row, &GridAttachmentRow::sizeLoaded, row, [&loaded] { ++loaded; });
        return QTest::qWaitFor([&] { return loaded == waiting.size(); }, 5000);
    }

    QTemporaryDir folder;
    ManualScheduler scheduler;
    PopoverNoThumbnails thumbnails;
    // Members are destroyed in reverse order, so the anchor goes while the scheduler and the
    // thumbnails given to the popover still exist.
    QWidget anchor;
    GridAttachmentPopover *popover = nullptr;
};

} // namespace

// Zero has its own phrase, one is singular and more are plural. The scroll indicator starts at the
// seventh row, the same limit the scroll bar test below checks on the real list. Spoken texts join
// their parts with commas where the visible subtitle uses a dot.
TEST(GridAttachmentPopoverRowsTest, HeaderSubtitlesAndSpokenTexts)
{
    using namespace GridAttachmentRows;
    EXPECT_EQ(popoverTitle(0), u"No attachments"_s);
    EXPECT_EQ(popoverTitle(1), u"1 attachment"_s);
    EXPECT_EQ(popoverTitle(3), u"3 attachments"_s);
    EXPECT_FALSE(showsScrollIndicator(6));
    EXPECT_TRUE(showsScrollIndicator(7));

    const auto document = GridAttachmentCategory::document;
    EXPECT_EQ(rowSubtitle(document, std::nullopt), u"Document"_s);
    EXPECT_EQ(rowSubtitle(document, u"1.2 kB"_s), u"Document · 1.2 kB"_s);
    EXPECT_EQ(rowAccessibilityText(u"plan.txt"_s, document, std::nullopt), u"plan.txt, Document"_s);
    EXPECT_EQ(rowAccessibilityText(u"plan.txt"_s, document, u"1.2 kB"_s),
              u"plan.txt, Document, 1.2 kB"_s);
}

TEST(GridAttachmentPopoverRowsTest, FileSizeOnlyForAFileThatCanBeRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString present = QDir(folder.path()).filePath(u"plan.txt"_s);
    popoverWriteFile(present, 1234);

    // 1234 bytes are 1.234 kB, shown with one decimal.
    EXPECT_EQ(GridAttachmentRows::fileSizeString(present), u"1.2 kB"_s);
    EXPECT_EQ(GridAttachmentRows::fileSizeString(QDir(folder.path()).filePath(u"gone.txt"_s)),
              std::nullopt);
    // A folder exists but has no file size to show, so existing is not enough to get a text.
    EXPECT_EQ(GridAttachmentRows::fileSizeString(folder.path()), std::nullopt);
    EXPECT_EQ(GridAttachmentRows::fileSizeString(QString()), std::nullopt);
}

TEST_F(GridAttachmentPopoverTest, RowsInOrderWithTitlesDividersAndFileButtons)
{
    // The colon of the stored name turns into a slash in the title only: the row shows "a/b" while
    // its file path must keep "a:b" to find the file.
    const QString stored = file(u"a:b"_s);
    popoverWriteFile(stored, 10);
    const QList<FloaterThumb> thumbs = {
        popoverFileThumb(stored, u"a:b"_s, u"txt"_s),
        popoverThumb(FloaterThumb::Kind::code, {}, {}, u"ruby"_s),
        popoverThumb(FloaterThumb::Kind::code, {}, {}, u""_s),
        popoverThumb(FloaterThumb::Kind::contact),
    };
    GridAttachmentList *list = showList(thumbs);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(popover->safePopover().popover()->isVisible());
    EXPECT_EQ(list->title(), u"4 attachments"_s);

    const struct
    {
        QString title;
        bool hasButtons;
    } expected[] = {
        {u"a/b"_s, true}, {u"Code (ruby)"_s, false}, {u"Code"_s, false}, {u"Contact"_s, false}};
    const QList<GridAttachmentRow *> rows = list->rows();
    // Fatal, because the loop uses one index for the rows, the thumbs and the expected values.
    ASSERT_EQ(rows.size(), qsizetype(std::size(expected)));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(rows[index]->thumb().id, thumbs[index].id);
        EXPECT_EQ(rows[index]->title(), expected[index].title);
        // The two buttons come together or not at all, depending on whether the thumb has a file.
        EXPECT_EQ(rows[index]->openButton() != nullptr, expected[index].hasButtons);
        EXPECT_EQ(rows[index]->revealButton() != nullptr, expected[index].hasButtons);
    }
    EXPECT_EQ(rows[0]->openButton()->toolTip(), u"Open"_s);
    EXPECT_EQ(rows[0]->revealButton()->toolTip(), u"Show in Folder"_s);
    EXPECT_FALSE(rows[0]->openButton()->icon().isNull());
    EXPECT_FALSE(rows[0]->revealButton()->icon().isNull());
    EXPECT_EQ(rows[0]->filePath(), stored);

    // A divider right under every row but the last; nothing under the last.
    const QList<QWidget *> dividers = list->rowDividers();
    ASSERT_EQ(dividers.size(), rows.size() - 1);
    // Rows and dividers share the layout of the rows' parent, so neighbouring layout indexes prove
    // that each divider sits directly under its row.
    QLayout &column = *rows[0]->parentWidget()->layout();
    for (qsizetype index = 0; index < dividers.size(); ++index)
        EXPECT_EQ(column.indexOf(dividers[index]), column.indexOf(rows[index]) + 1);
    // The layout returns null past its end, while a trailing spacer is an item without a widget.
    // Both count as nothing under the last row.
    const QLayoutItem *afterLast = column.itemAt(column.indexOf(rows.back()) + 1);
    EXPECT_TRUE(afterLast == nullptr || afterLast->widget() == nullptr);
    // The first row's size may still be on its way from the pool. Waiting for it ends the read
    // before the temporary folder is removed.
    ASSERT_TRUE(waitForSizes(rows));
}

TEST_F(GridAttachmentPopoverTest, ListAreaScrollsFromSevenRowsAndStaysWithinItsHeight)
{
    const struct
    {
        qsizetype count;
        Qt::ScrollBarPolicy policy;
    } cases[] = {{0, Qt::ScrollBarAlwaysOff},
                 {6, Qt::ScrollBarAlwaysOff},
                 {7, Qt::ScrollBarAsNeeded},
                 {12, Qt::ScrollBarAsNeeded}};
    // The same popover is shown again for each count, so every pass also checks that the list is
    // replaced by one for the new thumbs.
    for (const auto &sample : cases) {
        SCOPED_TRACE(sample.count);
        QList<FloaterThumb> thumbs;
        // Checklist thumbs carry no file here, so there are no sizes to wait for.
        for (qsizetype index = 0; index < sample.count; ++index)
            thumbs.append(popoverThumb(FloaterThumb::Kind::checklist));
        GridAttachmentList *list = showList(thumbs);
        ASSERT_NE(list, nullptr);
        if (sample.count == 0) {
            EXPECT_EQ(list->title(), u"No attachments"_s);
        }
        EXPECT_EQ(list->rows().size(), sample.count);
        EXPECT_EQ(list->scrollArea()->verticalScrollBarPolicy(), sample.policy);
        // The height is only capped, since a short list may be lower, whereas the width must be
        // the same for every count, even for none.
        EXPECT_LE(list->scrollArea()->height(), int(GridAttachmentRows::listMaxHeight));
        EXPECT_EQ(list->width(), int(GridAttachmentRows::popoverWidth));
    }
}

TEST_F(GridAttachmentPopoverTest, SizesAppearOnceReadAndAnUnreadableFileShowsTheLabel)
{
    const QString present = file(u"plan.txt"_s);
    popoverWriteFile(present, 2500);
    GridAttachmentList *list =
        showList({popoverFileThumb(present, u"plan.txt"_s, u"txt"_s),
                  popoverFileThumb(file(u"gone.txt"_s), u"gone.txt"_s, u"txt"_s)});
    ASSERT_NE(list, nullptr);
    const QList<GridAttachmentRow *> rows = list->rows();
    ASSERT_EQ(rows.size(), 2);
    // Read before the wait begins: the row already has a usable name while its size is unknown.
    EXPECT_EQ(rows[0]->accessibleName(), u"plan.txt, Document"_s);

    // Two signals are awaited, so the missing file must report that its read is over too, although
    // it yields no size.
    ASSERT_TRUE(waitForSizes(rows));
    // 2500 bytes give 2.5 with a divisor of 1000; a divisor of 1024 would give 2.4.
    EXPECT_EQ(rows[0]->subtitle(), u"Document · 2.5 kB"_s);
    EXPECT_EQ(rows[0]->accessibleName(), u"plan.txt, Document, 2.5 kB"_s);
    EXPECT_EQ(rows[1]->subtitle(), u"Document"_s);
    EXPECT_EQ(rows[1]->accessibleName(), u"gone.txt, Document"_s);
    // The missing file still has its buttons; opening it is the desktop's business.
    EXPECT_NE(rows[1]->openButton(), nullptr);
}

TEST_F(GridAttachmentPopoverTest, ARowGoneBeforeItsSizeArrivesDropsIt)
{
    const QString present = file(u"plan.txt"_s);
    popoverWriteFile(present, 100);
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    // With a single worker, the blocked task below holds back everything queued after it. A second
    // worker could finish the size read before the row is deleted.
    pool.setMaxThreadCount(1);
    QSemaphore gate;
    pool.start([&gate] { gate.acquire(); });

    bool delivered = false;
    auto *row = new GridAttachmentRow(popoverFileThumb(present, u"plan.txt"_s, u"txt"_s), present,
                                      thumbnails, {});
    QObject::connect(row, &GridAttachmentRow::sizeLoaded, [&delivered] { delivered = true; });
    delete row; // the size read is still queued behind the blocked worker
    gate.release();
    // The order matters: the gate opens only after the row is gone, the pool then drains, and only
    // then does the shared pool get its old thread count back for other tests.
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
    // A result posted back to this thread arrives through the event loop, so without this call the
    // flag could stay false for the wrong reason.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

TEST_F(GridAttachmentPopoverTest, HoverHighlightsTheRow)
{
    GridAttachmentList *list = showList({popoverThumb(FloaterThumb::Kind::link)});
    ASSERT_NE(list, nullptr);
    GridAttachmentRow *row = list->rows().front();
    EXPECT_FALSE(row->isHovering());
    sendHover(*row, true);
    EXPECT_TRUE(row->isHovering());
    // Leaving is checked as well, so a highlight that sticks would fail.
    sendHover(*row, false);
    EXPECT_FALSE(row->isHovering());
}

TEST_F(GridAttachmentPopoverTest, ATapClosesThePopoverThenReportsItsThumb)
{
    std::optional<QUuid> tapped;
    GridAttachmentPopover::Actions actions;
    actions.onRowTap = [&tapped](const FloaterThumb &thumb) {
        tapped = thumb.id;
    };
    const QList<FloaterThumb> thumbs = {popoverThumb(FloaterThumb::Kind::link),
                                        popoverThumb(FloaterThumb::Kind::shape)};
    GridAttachmentList *list = showList(thumbs, std::move(actions));
    ASSERT_NE(list, nullptr);

    // The second row is clicked so that a handler reporting the first thumb cannot pass.
    QTest::mouseClick(list->rows()[1], Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_FALSE(popover->isPresented());
    // Closing is immediate but the report waits for the scheduler, so the callback runs with the
    // popover already dismissed.
    EXPECT_EQ(tapped, std::nullopt);
    scheduler.runDue();
    EXPECT_EQ(tapped, thumbs[1].id);
}

TEST_F(GridAttachmentPopoverTest, FileActionsWaitForTheWayToClear)
{
    const QString present = file(u"plan.txt"_s);
    popoverWriteFile(present, 100);
    QStringList log;
    std::function<void()> proceed;
    GridAttachmentPopover::Actions actions;
    // Logged so that the exact comparisons below also fail if a button click counts as a tap on
    // its row.
    actions.onRowTap = [&log](const FloaterThumb &) {
        log << u"tap"_s;
    };
    actions.openFile = [&log](const QString &path) {
        log << u"open "_s + path;
    };
    actions.revealFile = [&log](const QString &path) {
        log << u"reveal "_s + path;
    };
    // Keeps the continuation instead of running it, which lets the test choose the moment the way
    // is clear.
    actions.prepareFileAction = [&log, &proceed](std::function<void()> next) {
        log << u"prepare"_s;
        proceed = std::move(next);
    };
    const QList<FloaterThumb> thumbs = {popoverFileThumb(present, u"plan.txt"_s, u"txt"_s)};

    // The actions are copied here, not moved, because the second half shows the list with them
    // again.
    GridAttachmentList *list = showList(thumbs, actions);
    ASSERT_NE(list, nullptr);
    // The expected path is: the popover closes, the next scheduler turn asks to prepare, and the
    // file opens only once the continuation runs.
    list->rows()[0]->openButton()->click();
    EXPECT_FALSE(popover->isPresented());
    scheduler.runDue();
    EXPECT_EQ(log, QStringList{u"prepare"_s}); // e.g. the overview still fading out
    ASSERT_TRUE(proceed);
    proceed();
    EXPECT_EQ(log, (QStringList{u"prepare"_s, u"open "_s + present}));

    // Nothing to clear: the reveal runs on the next turn.
    log.clear();
    actions.prepareFileAction = {};
    list = showList(thumbs, actions);
    ASSERT_NE(list, nullptr);
    list->rows()[0]->revealButton()->click();
    scheduler.runDue();
    EXPECT_EQ(log, QStringList{u"reveal "_s + present});
}
