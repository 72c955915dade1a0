/*
 * Checks how note chrome events reach their listeners, both when posted by name with a payload and
 * when note windows and context popovers cause them. A post is turned into a typed signal only if
 * its name is known and its payload holds a usable identifier. The second test listens on the
 * desktop's own event object while it emits window signals and presents popovers.
 */
#include "WindowsFixture.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

namespace {

using NoteChromeEventsTest = WindowsFixture;

TEST_F(NoteChromeEventsTest, NoteEventsByNameNeedAnIdentifier)
{
    NoteChromeEvents events;
    QSignalSpy opened(&events, &NoteChromeEvents::contextPopoverDidOpen);
    const QUuid id = Identifier::make();
    const QString name = QString::fromLatin1(NoteChromeEvents::contextPopoverDidOpenName);
    const QString key = QString::fromLatin1(NoteChromeEvents::noteIDKey);

    // The refused posts have no payload, text that is no identifier, and an unknown name with a
    // good identifier. The two accepted ones carry the same id, once as text and once as a QUuid,
    // so exactly two signals may arrive.
    EXPECT_FALSE(events.post(name));
    EXPECT_FALSE(events.post(name, nullptr, {{key, QStringLiteral("not a uuid")}}));
    EXPECT_FALSE(events.post(QStringLiteral("mirvoSomethingElse"), nullptr, {{key, id}}));
    EXPECT_TRUE(events.post(name, nullptr, {{key, id.toString()}}));
    EXPECT_TRUE(events.post(name, nullptr, {{key, id}}));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0).at(0).toUuid(), id);
}

TEST_F(NoteChromeEventsTest, NoteWindowsAndTheContextPanelPostTheirEvents)
{
    const NoteRecord record = note(QStringLiteral("body"), {100, 200, 300, 400});
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(record.id);
    ASSERT_NE(noteWindow, nullptr);
    NoteChromeEvents &events = windows.chromeEvents();
    QSignalSpy dragBegan(&events, &NoteChromeEvents::dragDidBegin);
    // The collapse event passes on the window itself, the drag event only the note's id.
    QList<NoteWindow *> collapsing;
    QObject::connect(&events, &NoteChromeEvents::collapseDidBegin,
                     [&collapsing](NoteWindow *window) { collapsing.append(window); });
    QSignalSpy opened(&events, &NoteChromeEvents::contextPopoverDidOpen);
    QSignalSpy closed(&events, &NoteChromeEvents::contextPopoverDidClose);
    // Two spies can count the signals but not tell which came first, so both signals write into
    // one list.
    QStringList order;
    // The manager outlives the test's locals: the panels still close at its teardown.
    QObject orderGuard;
    QObject::connect(&events, &NoteChromeEvents::contextPopoverDidOpen, &orderGuard,
                     [&order] { order.append(QStringLiteral("open")); });
    QObject::connect(&events, &NoteChromeEvents::contextPopoverDidClose, &orderGuard,
                     [&order] { order.append(QStringLiteral("close")); });

    Q_EMIT noteWindow->dragDidBegin();
    Q_EMIT noteWindow->collapseDidBegin();
    ASSERT_EQ(dragBegan.size(), 1);
    EXPECT_EQ(dragBegan.at(0).at(0).toUuid(), record.id);
    ASSERT_EQ(collapsing.size(), 1);
    EXPECT_EQ(collapsing.at(0), noteWindow);

    windows.room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(closed.size(), 0);
    // The same call works as a toggle: open, then closed, then open again.
    windows.room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
    EXPECT_EQ(closed.size(), 1) << "presenting an open popover closes it";
    windows.room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
    // Deferred deletions run before the counting, so a panel that reported its close a second time
    // while being destroyed would raise the count of closes above 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(order, (QStringList{QStringLiteral("open"), QStringLiteral("close"),
                                  QStringLiteral("open")}))
        << "before the new panel opens";
}

} // namespace
