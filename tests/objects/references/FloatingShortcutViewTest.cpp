/*
 * Drives a shortcut card through clicks, keys, menus and service answers, and checks its status
 * text, stored record and undo steps. A fake service keeps the callbacks for lists, runs and name
 * lookups until a test calls them, which lets the tests look at the card while a request is out;
 * bindings are answered at once. Menus are not displayed: a process-wide runner records their
 * items and can trigger one by its title. Time moves when a test advances the scheduler, so status
 * timeouts are checked just before and just after they fall due.
 */
#include "CardPointerSteps.h"
#include "PlainCardFixture.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/references/shortcuts/FloatingShortcutView.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "platform/shortcuts/ShortcutsBindingCache.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QMenu>

namespace {

using Failure = ShortcutsBridge::RunFailure;

// A shortcuts service whose answers the test gives when it likes.
class FakeShortcutsBridge final : public ShortcutsBridge
{
public:
    Permission automationPermission() const override { return permission; }
    void listShortcuts(QObject *, std::function<void(const ListResult &)> done) override
    {
        ++lists;
        // One callback is kept per kind of request, so a second request replaces the first one's
        // callback and the first can no longer be answered.
        pendingList = std::move(done);
    }
    void runShortcut(const QString &id, QObject *, std::function<void(const RunResult &)> done) override
    {
        runs.append(id);
        pendingRun = std::move(done);
    }
    void lookUpShortcutName(const QString &, QObject *,
                            std::function<void(const std::optional<QString> &)> done) override
    {
        pendingName = std::move(done);
    }
    void fetchBinding(const QString &id, QObject *,
                      std::function<void(const std::optional<ShortcutBinding> &)> done) override
    {
        ++bindingFetches;
        // Answers before returning, unlike the other requests. A binding must therefore be
        // inserted before the card that asks for it is loaded; an id without one gets nullopt.
        done(bindings.contains(id) ? std::optional(bindings.value(id)) : std::nullopt);
    }
    QImage cachedIcon(const QString &) const override { return {}; }
    void loadIcon(const QString &, QObject *, std::function<void()>) override {}
    std::optional<QUrl> openShortcutURL(const QString &name) const override
    {
        return name.isEmpty() ? std::nullopt
                              : std::optional(QUrl(QStringLiteral("shortcuts://open?name=") + name));
    }

    Permission permission = Permission::granted;
    int lists = 0;
    QStringList runs;
    int bindingFetches = 0;
    QHash<QString, ShortcutBinding> bindings;
    std::function<void(const ListResult &)> pendingList;
    std::function<void(const RunResult &)> pendingRun;
    std::function<void(const std::optional<QString> &)> pendingName;
};

// One menu as shown: item titles ("-" a separator, "[x] " a checked item), submenus indented.
QStringList shownItems(const QMenu &menu, const QString &indent = QString())
{
    QStringList items;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            items.append(indent + u'-');
            continue;
        }
        items.append(indent + (action->isChecked() ? QStringLiteral("[x] ") : QString()) +
                     action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        // Goes one level deep: the recursive call passes a non-empty indent, so a submenu inside a
        // submenu is listed by its title without its items.
        if (action->menu() && indent.isEmpty())
            items.append(shownItems(*action->menu(), QStringLiteral("  ")));
    }
    return items;
}

// A card whose body is (40, 40, 208, 52): its gear sits at (216, 56, 20, 20).
constexpr QPoint onBody{100, 66};
// The middle of the gear: 216 + 10 and 56 + 10.
constexpr QPoint onGear{226, 66};
// 6 points left of the gear's 28-point press circle.
constexpr QPoint besideGear{206, 66};

struct ShortcutCardFixture : PlainCardFixture<ShortcutHosting>
{
    explicit ShortcutCardFixture(bool useFake = true)
    {
        // A press on an inactive window is its activating click.
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        // Without the fake, the hosting keeps the bridge it came with, which is how the test of
        // this desktop's own behaviour sees the real answers.
        if (useFake)
            hosting.setBridge(bridge);
        hosting.setBindingCache(cache);
        hosting.showPermissionAlert = [this] { ++permissionAlerts; };
        hosting.showNoShortcutsAlert = [this] { ++emptyAlerts; };
        // The runner belongs to the class, not to one card, and captures this fixture. The
        // destructor has to clear it, or a later menu would call into a destroyed object.
        ReferenceCardFrameView::setMenuRunner([this](QMenu &menu, const QPoint &) {
            menus.append(shownItems(menu));
            // Set pick before the menu is opened, because the items are triggered while the runner
            // executes. The match is on the exact title and covers top-level items, not those in
            // submenus.
            if (pick)
                for (QAction *action : menu.actions())
                    if (action->text() == *pick)
                        action->trigger();
        });
    }
    ~ShortcutCardFixture() { ReferenceCardFrameView::setMenuRunner({}); }

    QUuid add(const QString &shortcutID = QString(), const QString &name = QString())
    {
        FloatingShortcut card;
        card.id = QUuid::createUuid();
        card.shortcutID = shortcutID;
        card.name = name;
        card.x = 40;
        card.y = 40;
        // Replaces the slot's whole contents, so the card added last is the one left, and card(),
        // stored() and status() then refer to it through id.
        slot.reload({card});
        id = card.id;
        return card.id;
    }
    FloatingShortcutView &card() const { return *hosting.view(id); }
    const FloatingShortcut &stored() const { return *slot.record(id); }
    QString status() const { return card().statusText().value_or(QString()); }
    void play(const QList<CardPointerStep> &steps) { playSteps(*viewport(), steps, clock); }

    FakeShortcutsBridge bridge;
    ShortcutsBindingCache cache;
    QUuid id;
    QList<QStringList> menus;
    std::optional<QString> pick;
    int permissionAlerts = 0;
    int emptyAlerts = 0;
    qulonglong clock = 1000;
};

} // namespace

TEST(FloatingShortcutViewTest, TheBodyPlacesTheTileTheTextAndTheGear)
{
    // The expected numbers follow from the body: the gear ends 12 points before its right edge (6
    // + 208 - 12 - 20 = 182) and is centred vertically (6 + 16 = 22). The tile starts 12 points
    // in, the text 9 after the tile (18 + 30 + 9 = 57), and the text ends at 174, which is 8 short
    // of the gear.
    const auto wide = FloatingShortcutView::layout({6, 6, 208, 52});
    EXPECT_EQ(wide.gear, (Rect{182, 22, 20, 20}));
    EXPECT_EQ(wide.iconTile, (Rect{18, 17, 30, 30}));
    EXPECT_EQ(wide.text, (Rect{57, 6, 117, 52}));
    const auto narrow = FloatingShortcutView::layout({6, 6, 150, 52});
    EXPECT_EQ(narrow.iconTile, std::nullopt) << "no tile under 160 wide";
    // With no tile, the text starts where the tile would have been, 12 points inside the body.
    EXPECT_EQ(narrow.text.minX(), 18);
}

TEST(FloatingShortcutViewTest, PressesSelectPerformOrDragByWhereTheyStartAndEnd)
{
    // Travel of 7 points is a click and 8 is a drag. The cases beside the gear rest on its press
    // circle, 28 across and centred at x = 226, so its left edge is at 212: a press at 206 is on
    // the body, and 7 points further, at 213, is on the gear. A click acts when press and release
    // fall in the same zone, judged at the release, so going back to 206 runs the shortcut after
    // all.
    const struct
    {
        const char *name;
        QList<CardPointerStep> steps;
        bool selected;
        int runs;
        int menus;
        // Just the horizontal position is compared. The last case drags straight down by 20, so
        // its x stays 40.
        double bodyX;
        bool activating = false;
    } cases[] = {
        {"a click selects and runs", {pressAt(onBody), releaseAt(onBody)}, true, 1, 0, 40},
        {"7 points still click",
         {pressAt(onBody), moveTo(onBody + QPoint(7, 0)), releaseAt(onBody + QPoint(7, 0))},
         true, 1, 0, 40},
        {"8 points drag",
         {pressAt(onBody), moveTo(onBody + QPoint(8, 0)), releaseAt(onBody + QPoint(8, 0))},
         true, 0, 0, 48},
        {"the gear opens the menu without selecting", {pressAt(onGear), releaseAt(onGear)},
         false, 0, 1, 40},
        {"a release on the gear after pressing the body beside it does nothing",
         {pressAt(besideGear), moveTo(besideGear + QPoint(7, 0)),
          releaseAt(besideGear + QPoint(7, 0))},
         true, 0, 0, 40},
        {"moving back onto the body performs",
         {pressAt(besideGear), moveTo(besideGear + QPoint(7, 0)), moveTo(besideGear),
          releaseAt(besideGear)},
         true, 1, 0, 40},
        {"Ctrl adds to the selection and performs nothing",
         {pressAt(onBody, Qt::ControlModifier), releaseAt(onBody, Qt::ControlModifier)}, true, 0,
         0, 40},
        {"the activating click only arms a drag", {pressAt(onBody), releaseAt(onBody)}, false, 0,
         0, 40, true},
        {"a drag from the activating click moves the card",
         {pressAt(onGear), moveTo(onGear + QPoint(0, 20)), releaseAt(onGear + QPoint(0, 20))},
         false, 0, 0, 40, true},
    };
    for (const auto &c : cases) {
        ShortcutCardFixture f;
        f.add(QStringLiteral("S-1"), QStringLiteral("Backup"));
        // Marks the first event of the coming steps as the one that activated the window; the
        // number has to be set before play advances the clock.
        if (c.activating)
            FloatingObjectsProcessState::setFirstMouseEventNumber(f.clock + 1);
        f.play(c.steps);
        // The number is process-wide, so it is cleared here before the next case or test can match
        // it by chance.
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        // A plain click selects the card alone and a Ctrl click puts it in the multiple selection,
        // so either one counts as chosen.
        const bool chosen = selectedFloatingObject(f.host()).has_value() ||
                            floatingMultiSelectedIDs(*f.view).contains(f.id);
        EXPECT_EQ(chosen, c.selected) << c.name;
        EXPECT_EQ(f.bridge.runs.size(), c.runs) << c.name;
        EXPECT_EQ(f.menus.size(), c.menus) << c.name;
        EXPECT_EQ(f.stored().x, c.bodyX) << c.name;
        // Whatever way the gesture ended, no zone may stay drawn as pressed.
        EXPECT_EQ(f.card().pressedZone(), std::nullopt) << c.name;
    }
}

TEST(FloatingShortcutViewTest, OnThisDesktopAClickSaysShortcutsCannotBeReached)
{
    ShortcutCardFixture f(false);
    f.add();
    f.play({pressAt(onBody), releaseAt(onBody)});
    EXPECT_EQ(f.status(), QStringLiteral("Loading shortcuts…"));
    // The bridge's answer is delivered through the scheduler, so the loading text stays up until
    // the due work is run.
    f.scheduler.runDue();
    EXPECT_EQ(f.status(), QStringLiteral("Couldn’t reach Shortcuts"));
    // The error text lasts 4 s: it is still there at 3.9 s and gone at 4.1 s, when the prompt of
    // an unbound card comes back.
    f.scheduler.advanceSeconds(3.9);
    EXPECT_EQ(f.status(), QStringLiteral("Couldn’t reach Shortcuts"));
    f.scheduler.advanceSeconds(0.2);
    EXPECT_EQ(f.status(), QStringLiteral("Pick one of your shortcuts"));

    const std::unique_ptr<QMenu> menu = f.card().makeContextMenu();
    // Submenu items are indented by shownItems, so keeping the lines that do not start with a
    // space leaves the top level and its separators.
    const QStringList topLevel =
        shownItems(*menu).filter(QRegularExpression(QStringLiteral("^[^ ]")));
    EXPECT_EQ(topLevel, (QStringList{QStringLiteral("Choose Shortcut…"), QStringLiteral("-"),
                                              QStringLiteral("Color"), QStringLiteral("-"),
                                              QStringLiteral("Delete Shortcut")}));
    // The new card takes the place of the unbound one. Its id looks like a shell command on
    // purpose of the check below: the run ends in an error and the id is still stored character
    // for character.
    f.add(QStringLiteral("rm -rf ~"), QStringLiteral("Backup"));
    const std::unique_ptr<QMenu> bound = f.card().makeContextMenu();
    EXPECT_EQ(shownItems(*bound).mid(0, 3),
              (QStringList{QStringLiteral("Run Shortcut"), QStringLiteral("Change Shortcut…"),
                           QStringLiteral("Open in Shortcuts (off)")}));
    f.card().runShortcut();
    f.scheduler.runDue();
    EXPECT_EQ(f.status(), QStringLiteral("Couldn’t run")) << "and nothing was run";
    EXPECT_EQ(f.stored().shortcutID, QStringLiteral("rm -rf ~"));
}

TEST(FloatingShortcutViewTest, EveryRunAndListFailureShowsItsState)
{
    using Run = ShortcutsBridge::RunResult;
    // A run result is an optional failure, so nullopt stands for success. Success leaves the
    // running text up for 1.4 s and the failures with a text last 4 s, while a permission failure
    // shows an alert and returns the card to idle at once.
    const struct
    {
        Run result;
        QString shown;
        int alerts;
        double clearsAfter;
    } runs[] = {
        {std::nullopt, QStringLiteral("Running…"), 0, 1.4},
        {Failure{Failure::Kind::missing, {}}, QStringLiteral("Shortcut not found"), 0, 4},
        {Failure{Failure::Kind::permission, {}}, QString(), 1, 0},
        {Failure{Failure::Kind::blocked, {}}, QStringLiteral("Couldn’t run"), 0, 4},
        {Failure{Failure::Kind::unreachable, {}}, QStringLiteral("Couldn’t run"), 0, 4},
        {Failure{Failure::Kind::other, QStringLiteral("boom")}, QStringLiteral("Couldn’t run"), 0, 4},
    };
    for (const auto &c : runs) {
        ShortcutCardFixture f;
        f.add(QStringLiteral("S-1"), QStringLiteral("Backup"));
        f.card().performPrimaryAction();
        EXPECT_EQ(f.status(), QStringLiteral("Running…"));
        // The first run is still unanswered, so this second request must not reach the bridge.
        f.card().performPrimaryAction();
        EXPECT_EQ(f.bridge.runs.size(), 1) << "one run at a time";
        f.bridge.pendingRun(c.result);
        EXPECT_EQ(f.permissionAlerts, c.alerts) << c.shown.toStdString();
        if (c.shown.isEmpty()) {
            EXPECT_EQ(f.card().runState(), FloatingShortcutView::RunState(FloatingShortcutView::Idle{}));
            continue;
        }
        EXPECT_EQ(f.status(), c.shown);
        // Checks both sides of the timeout. For a success that is 1.3 s, still shown, and then 1.5
        // s, idle again.
        f.scheduler.advanceSeconds(c.clearsAfter - 0.1);
        EXPECT_EQ(f.status(), c.shown);
        f.scheduler.advanceSeconds(0.2);
        EXPECT_EQ(f.card().runState(), FloatingShortcutView::RunState(FloatingShortcutView::Idle{}))
            << c.shown.toStdString();
    }

    // A list result is either a failure or the shortcuts found. An empty list is a success that
    // raises its own alert instead of opening a picker with nothing in it.
    const struct
    {
        ShortcutsBridge::ListResult result;
        QString shown;
        int permissionAlerts;
        int emptyAlerts;
        int pickers;
    } lists[] = {
        {std::unexpected(Failure{Failure::Kind::permission, {}}), QString(), 1, 0, 0},
        {std::unexpected(Failure{Failure::Kind::unreachable, {}}),
         QStringLiteral("Couldn’t reach Shortcuts"), 0, 0, 0},
        {QList<ShortcutDescriptor>{}, QString(), 0, 1, 0},
        {QList<ShortcutDescriptor>{{QStringLiteral("S-1"), QStringLiteral("Backup"), {}}},
         QString(), 0, 0, 1},
    };
    for (const auto &c : lists) {
        ShortcutCardFixture f;
        f.add();
        f.card().performPrimaryAction();
        EXPECT_EQ(f.status(), QStringLiteral("Loading shortcuts…"));
        f.bridge.pendingList(c.result);
        EXPECT_EQ(f.permissionAlerts, c.permissionAlerts) << c.shown.toStdString();
        EXPECT_EQ(f.emptyAlerts, c.emptyAlerts) << c.shown.toStdString();
        // The picker passes through the fixture's menu runner, so the number of recorded menus is
        // the number of pickers opened.
        EXPECT_EQ(f.menus.size(), c.pickers) << c.shown.toStdString();
        // An empty expected text means the card is back at the prompt it shows while no shortcut
        // is bound.
        EXPECT_EQ(f.status(), c.shown.isEmpty() ? QStringLiteral("Pick one of your shortcuts") : c.shown);
    }
}

TEST(FloatingShortcutViewTest, ANewRunIsNotCutShortByAnEarlierClearAndStaleResultsAreDropped)
{
    ShortcutCardFixture f;
    f.add(QStringLiteral("S-1"), QStringLiteral("Backup"));
    f.card().runShortcut();
    f.bridge.pendingRun(Failure{Failure::Kind::missing, {}});
    // The first failure would be cleared 4 s after it was shown. The second run starts at 3 s and
    // the check comes at 4.2 s, so a clear that was not tied to its own state would already have
    // wiped the running text.
    f.scheduler.advanceSeconds(3);
    f.card().runShortcut();
    f.scheduler.advanceSeconds(1.2);
    EXPECT_EQ(f.status(), QStringLiteral("Running…")) << "the failure's clear is stale";

    // The binding changes (an undo of a pick) while the run is out: its answer is dropped.
    FloatingShortcut rebound = f.stored();
    rebound.shortcutID = QStringLiteral("S-2");
    f.hosting.apply({rebound}, std::nullopt, false);
    EXPECT_EQ(f.card().runState(), FloatingShortcutView::RunState(FloatingShortcutView::Idle{}));
    // This callback belongs to the second run, started while the card was bound to S-1. The card
    // is bound to S-2 by now, so the failure must not appear on it.
    f.bridge.pendingRun(Failure{Failure::Kind::missing, {}});
    EXPECT_EQ(f.card().runState(), FloatingShortcutView::RunState(FloatingShortcutView::Idle{}));
    EXPECT_FALSE(f.card().isRunInFlight());
}

TEST(FloatingShortcutViewTest, ThePickerGroupsByFolderAndAPickBindsAsOneUndoableStep)
{
    ShortcutCardFixture f;
    f.add(QStringLiteral("S-2"), QStringLiteral("Zip"));
    // Closes the step before the snapshot is taken, so the undo at the end reverts the pick and
    // nothing earlier.
    f.endUndoStep();
    const FloatingShortcut before = f.stored();
    f.card().loadShortcutList();
    // Has to precede the list answer, since the picker opens and the pick is triggered inside that
    // callback.
    f.pick = QStringLiteral("Alpha");
    f.bridge.pendingList(QList<ShortcutDescriptor>{
        {QStringLiteral("S-1"), QStringLiteral("b one"), QStringLiteral("B")},
        {QStringLiteral("S-2"), QStringLiteral("Zip"), std::nullopt},
        {QStringLiteral("S-3"), QStringLiteral("a one"), QStringLiteral("a")},
        {QStringLiteral("S-4"), QStringLiteral("Alpha"), std::nullopt}});
    ASSERT_EQ(f.menus.size(), 1);
    // Folders come first and are sorted without regard to case, which puts "a" ahead of "B".
    // Shortcuts without a folder follow after a separator, and the one bound at present, S-2, is
    // checked.
    EXPECT_EQ(f.menus.first(),
              (QStringList{QStringLiteral("a"), QStringLiteral("  a one"), QStringLiteral("B"),
                           QStringLiteral("  b one"), QStringLiteral("-"), QStringLiteral("Alpha"),
                           QStringLiteral("[x] Zip")}));
    // The stored record is read after pending events have been handled, so a binding that is
    // deferred until the menu is done has taken effect.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.stored().shortcutID, QStringLiteral("S-4"));
    EXPECT_EQ(f.stored().name, QStringLiteral("Alpha"));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Choose Shortcut"));

    // Shortcuts reads the name back differently: stored without a step of its own.
    f.bridge.pendingName(QStringLiteral("Alpha 2"));
    EXPECT_EQ(f.stored().name, QStringLiteral("Alpha 2"));
    // If the name read back had made a step of its own, the undo below would revert that step
    // alone. Getting back to the full earlier record shows that the pick and the corrected name
    // are undone together.
    f.endUndoStep();
    f.undo().undo();
    EXPECT_EQ(f.stored(), before);
}

TEST(FloatingShortcutViewTest, TheBoundNameFollowsTheServiceThroughAFiveMinuteCache)
{
    ShortcutCardFixture f;
    f.bridge.bindings.insert(QStringLiteral("S-1"), {QStringLiteral("Backup v2"), std::nullopt});
    FloatingShortcut card;
    card.id = QUuid::createUuid();
    card.shortcutID = QStringLiteral("S-1");
    card.name = QStringLiteral("Backup");
    card.folder = QStringLiteral("Work");
    // Loading the card asks for its binding, and the fake answers within this call, so the new
    // name and folder can be checked on the next lines.
    f.slot.reload({card});
    f.id = card.id;
    EXPECT_EQ(f.stored().name, QStringLiteral("Backup v2"));
    EXPECT_EQ(f.stored().folder, std::nullopt) << "moved out of its folder";
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "no undo step";

    // A second card of the shortcut is answered from the cache within 300 s.
    const auto now = f.scheduler.clock().monotonicNow();
    int answers = 0;
    // Counts the fetch but does not call Done, which leaves the request open. The last two lookups
    // depend on that.
    const auto fetch = [&](const QString &, ShortcutsBindingCache::Done) { ++f.bridge.bindingFetches; };
    // At 299 s the entry from loading the card is still fresh: the callback runs straight away and
    // the fetch count stays at 1.
    f.cache.resolve(QStringLiteral("S-1"), now + Clock::seconds(299), fetch,
                    [&](const auto &) { ++answers; });
    EXPECT_EQ(f.bridge.bindingFetches, 1);
    EXPECT_EQ(answers, 1);
    f.cache.resolve(QStringLiteral("S-1"), now + Clock::seconds(301), fetch, [&](const auto &) { ++answers; });
    // The entry went stale at 300 s and the lookup at 301 s has already started a fetch, so this
    // one joins it and the count stops at 2.
    f.cache.resolve(QStringLiteral("S-1"), now + Clock::seconds(302), fetch, [&](const auto &) { ++answers; });
    EXPECT_EQ(f.bridge.bindingFetches, 2) << "a stale entry is fetched once for both";
}

TEST(FloatingShortcutViewTest, KeysPerformDeleteAndGiveTheFocusBack)
{
    ShortcutCardFixture f;
    f.add(QStringLiteral("S-1"), QStringLiteral("Backup"));
    f.hosting.select(f.id);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(&f.card(), key);
        // Takes the callback out before calling it with a success, so the run is finished before
        // the next key. The scheduler is not advanced in between: a new run is accepted even while
        // the last one's running text would still be showing.
        if (f.bridge.pendingRun)
            std::exchange(f.bridge.pendingRun, nullptr)(std::nullopt);
    }
    EXPECT_EQ(f.bridge.runs.size(), 3);
    QTest::keyClick(&f.card(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.bridge.runs.size(), 3) << "Ctrl+Return is not the card's";
    // Escape gives up the selection but leaves the record. The Delete that follows is sent
    // straight to the card, so it does not depend on the selection.
    QTest::keyClick(&f.card(), Qt::Key_Escape);
    EXPECT_EQ(selectedFloatingObject(f.host()), std::nullopt);
    QTest::keyClick(&f.card(), Qt::Key_Delete);
    EXPECT_TRUE(f.slot.records().isEmpty());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Shortcut"));
}
