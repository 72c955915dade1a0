/*
 * Runs the card's behaviour: it turns clicks, keys and menu commands into running a shortcut,
 * picking one or opening the settings menu, and keeps the record's name and folder current.
 * Requests go to the bridge or the binding cache, and their answers come back later to a handler
 * that first checks that they still concern this card. m_requestGeneration voids run and list
 * answers, while m_runStateToken voids delayed state changes. m_runState feeds the status line,
 * tool tip and accessible value. Record changes leave through store() and the delegate, and
 * setRecord() takes in a new record.
 */
#include "objects/references/shortcuts/FloatingShortcutView.h"

#include "model/values/AssignIfChanged.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/shortcuts/ShortcutsBindingCache.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCollator>
#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

// The gear is 20 points wide, so it takes clicks over 28.
constexpr double gearHitGrowth = 4;

// The origin moves back by the amount and the size grows by twice it, so the centre stays put.
Rect grownBy(const Rect &r, double by)
{
    return {r.minX() - by, r.minY() - by, r.width() + 2 * by, r.height() + 2 * by};
}

// A shortcut outside any folder keeps nullopt rather than gaining an empty folder name.
std::optional<QString> heldFolder(const std::optional<QString> &folder)
{
    return folder ? std::optional(FloatingShortcut::heldName(*folder)) : std::nullopt;
}

// Numeric mode puts "Timer 2" before "Timer 10"; plain text order would reverse them.
QCollator nameOrder()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

} // namespace

FloatingShortcutView::FloatingShortcutView(const FloatingShortcut &shortcut, Scheduler &scheduler,
                                           ShortcutsBridge &bridge, ShortcutsBindingCache &bindings,
                                           Delegate delegate)
    : RecordReferenceCardView(
          shortcut, ReferenceCardFrame::shortcut(), ReferenceCardGesturePolicy::shortcut(),
          {QStringLiteral("Change Shortcut Color"), tr("Delete Shortcut")}, scheduler.clock()),
      m_scheduler(scheduler), m_bridge(bridge), m_bindings(bindings),
      m_delegate(std::move(delegate))
{
    // Room for the card's shadow.
    setOutset(8);
    // Later tool tips come from setRecord() and applyRunState(), but neither has run yet for a new
    // card.
    if (const auto status = statusText())
        setToolTip(*status);
}

void FloatingShortcutView::setRecord(const FloatingShortcut &shortcut)
{
    if (shortcut == record())
        return;
    // Compared before takeRecord(), which replaces the old ID.
    const bool rebound = shortcut.shortcutID != record().shortcutID;
    takeRecord(shortcut);
    update();
    updateAccessibility();
    setToolTip(statusText().value_or(QString()));
    if (!rebound)
        return;
    // A new name or folder leaves a running request alone, but a new shortcut makes its answers
    // meaningless. This comes after takeRecord(), so the icon is loaded for the new ID.
    dropRequests();
    loadIconIfNeeded();
}

// Worked example: a body 200 wide starting at 0 has its tile from 12 to 42, its gear from 168 to
// 188 and its text from 51 to 160. At 100 wide there is no tile, and the text runs from 12 to 60.
FloatingShortcutView::Layout FloatingShortcutView::layout(const Rect &body)
{
    Layout parts;
    if (body.width() >= 160)
        parts.iconTile = Rect{body.minX() + 12, body.midY() - 15, 30, 30};
    parts.gear = {body.maxX() - 32, body.midY() - 10, 20, 20};
    const double left = parts.iconTile ? parts.iconTile->maxX() + 9 : body.minX() + 12;
    // A very narrow body would give a negative text width, so it stops at zero.
    parts.text = {left, body.minY(), std::max(0.0, parts.gear.minX() - 8 - left), body.height()};
    return parts;
}

std::optional<FloatingShortcutView::HitZone> FloatingShortcutView::hitZone(Point point) const
{
    const Rect body = bodyInFrame();
    if (!body.contains(point))
        return std::nullopt;
    // The gear lies within the body, so it has to be tested first. Since points outside the body
    // are already ruled out, the grown gear area cannot reach past the card's edge.
    if (grownBy(layout(body).gear, gearHitGrowth).contains(point))
        return HitZone::gear;
    return HitZone::body;
}

// The run state comes first, then the hint for an unbound card, then the folder. A bound, idle
// card without a folder has no status, and its title is centred instead.
std::optional<QString> FloatingShortcutView::statusText() const
{
    if (std::holds_alternative<Loading>(m_runState))
        return tr("Loading shortcuts…");
    if (std::holds_alternative<Started>(m_runState))
        return tr("Running…");
    if (const auto *failed = std::get_if<Failed>(&m_runState))
        return failed->text;
    if (!isBound())
        return tr("Pick one of your shortcuts");
    return record().folder;
}

bool FloatingShortcutView::hoverMoved(std::optional<Point> point)
{
    const std::optional<HitZone> zone = point ? hitZone(*point) : std::nullopt;
    // The exchange stores the new zone and returns the old one, so the result is true when the
    // zone changed. A missing point clears the hover.
    return std::exchange(m_hoveredZone, zone) != zone;
}

bool FloatingShortcutView::pressSelects(Point point) const
{
    // The gear opens the menu and leaves the selection alone.
    return hitZone(point) != HitZone::gear;
}

void FloatingShortcutView::mousePressEvent(QMouseEvent *event)
{
    const Point point = framePoint(event->position());
    const std::optional<qulonglong> first = FloatingObjectsProcessState::firstMouseEventNumber();
    // A press whose timestamp matches this number arms no zone, and neither does one with Control
    // held. bodyClicked() then finds no pending zone and does nothing.
    const bool activating = first && *first == event->timestamp();
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    ReferenceCardFrameView::mousePressEvent(event);
    // Checked after the base handler, which is what can turn this press into a resize.
    if (event->button() != Qt::LeftButton || isResizing())
        return;
    m_pendingZone = !activating && !command ? hitZone(point) : std::nullopt;
    m_pressedZone = m_pendingZone;
    update();
}

void FloatingShortcutView::mouseMoveEvent(QMouseEvent *event)
{
    ReferenceCardFrameView::mouseMoveEvent(event);
    std::optional<HitZone> pressed;
    // A drag gives up the click for good. Merely leaving the pressed zone just removes the
    // highlight: m_pendingZone stays, so moving back in shows the press again and the click still
    // counts.
    if (isDragging()) {
        m_pendingZone.reset();
    } else if (m_pendingZone) {
        const std::optional<HitZone> zone = hitZone(framePoint(event->position()));
        pressed = zone == m_pendingZone ? zone : std::nullopt;
    }
    if (std::exchange(m_pressedZone, pressed) != pressed)
        update();
}

void FloatingShortcutView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler may lead to an action that deletes the card, so members are touched
    // afterwards only if it still exists.
    const QPointer<FloatingShortcutView> self(this);
    ReferenceCardFrameView::mouseReleaseEvent(event);
    if (!self || event->button() != Qt::LeftButton)
        return;
    // Cleared after the base handler, because bodyClicked() needs the pending zone to recognise a
    // click.
    m_pendingZone.reset();
    m_pressedZone.reset();
    update();
}

void FloatingShortcutView::bodyClicked(const BodyClick &click)
{
    if (click.modifiers.testFlag(Qt::ControlModifier) || !m_pendingZone)
        return;
    // The release has to land in the zone that was pressed: pressing the gear and letting go over
    // the body neither opens the menu nor runs the shortcut.
    const std::optional<HitZone> zone = hitZone(click.releasePoint);
    if (zone != m_pendingZone)
        return;
    if (*zone == HitZone::gear)
        showSettingsMenu();
    else
        performPrimaryAction();
}

void FloatingShortcutView::contextMenuEvent(QContextMenuEvent *event)
{
    if (hasPress() || isDragging() || isResizing())
        return;
    const QPointer<FloatingShortcutView> self(this);
    // Keeps the gear's disc drawn as active during the base handler. The guard is needed because a
    // menu command can delete the card.
    m_menuOpen = true;
    update();
    ReferenceCardFrameView::contextMenuEvent(event);
    if (!self)
        return;
    m_menuOpen = false;
    update();
}

void FloatingShortcutView::showSettingsMenu()
{
    const Rect gear = layout(bodyInFrame()).gear;
    // The layout is in frame coordinates, so the frame's offset within the widget is added. The
    // menu opens 6 points below the gear and 4 to its left.
    const QPointF at = frameInWidget().topLeft() + QPointF(gear.minX() - 4, gear.maxY() + 6);
    showMenuAt(mapToGlobal(at.toPoint()));
}

void FloatingShortcutView::showMenuAt(const QPoint &globalPosition)
{
    // As in contextMenuEvent(), the card may be gone once the menu returns.
    const QPointer<FloatingShortcutView> self(this);
    m_menuOpen = true;
    update();
    presentContextMenu(globalPosition);
    if (!self)
        return;
    m_menuOpen = false;
    update();
}

void FloatingShortcutView::keyPressEvent(QKeyEvent *event)
{
    // Shift is not counted as a chord, so Shift with Return still acts on the card, and Shift with
    // Tab, which arrives as Backtab, moves the focus backwards.
    const bool chorded =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chorded) {
        FloatingObjectView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_delegate.deselectAll)
            m_delegate.deselectAll(*this);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        focusNextPrevChild(event->key() == Qt::Key_Tab);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        performPrimaryAction();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteCard();
        return;
    default:
        FloatingObjectView::keyPressEvent(event);
    }
}

void FloatingShortcutView::activateFromKeyboard(bool)
{
    performPrimaryAction();
}

void FloatingShortcutView::deleteCard()
{
    if (m_delegate.remove)
        m_delegate.remove(*this);
}

void FloatingShortcutView::addOwnMenuItems(QMenu &menu)
{
    if (isBound())
        addMenuItem(menu, tr("Run Shortcut"), [this] { runShortcut(); });
    addMenuItem(menu, isBound() ? tr("Change Shortcut…") : tr("Choose Shortcut…"),
                [this] { loadShortcutList(); });
    // The item is disabled when the bridge can make no URL for the stored name.
    if (isBound())
        addMenuItem(
            menu, tr("Open in Shortcuts"), [this] { openInShortcuts(); },
            m_bridge.openShortcutURL(record().name).has_value());
    menu.addSeparator();
}

// Running, picking and binding.

void FloatingShortcutView::setRunState(const RunState &state, double delaySeconds)
{
    // Immediate changes take a new token too, which cancels a delayed one still waiting. For
    // example, Failed takes token 5 and its delayed Idle token 6; a run started meanwhile takes 7,
    // so the Idle finds 6 out of date and leaves "Running…" in place.
    const quint64 token = ++m_runStateToken;
    if (delaySeconds <= 0) {
        applyRunState(state);
        return;
    }
    // A later change makes this one stale.
    m_scheduler.schedule(Clock::seconds(delaySeconds), this, [this, token, state] {
        if (token == m_runStateToken)
            applyRunState(state);
    });
}

void FloatingShortcutView::applyRunState(const RunState &state)
{
    // An unchanged state causes no repaint or accessibility update.
    if (!assignIfChanged(m_runState, state))
        return;
    update();
    setToolTip(statusText().value_or(QString()));
    updateAccessibility();
}

void FloatingShortcutView::dropRequests()
{
    // Nothing is cancelled at the bridge; raising the generation makes the handlers ignore late
    // answers. Those handlers return before clearing their flags, so the flags have to be cleared
    // here, or the card would refuse to run or list again.
    ++m_requestGeneration;
    m_loadingList = false;
    m_runInFlight = false;
    setRunState(Idle{});
}

bool FloatingShortcutView::isShowing() const
{
    // A card can be visible within its parents while its window is not, so both are checked.
    return window() && window()->isVisible() && isVisible();
}

void FloatingShortcutView::performPrimaryAction()
{
    if (isBound())
        runShortcut();
    else
        loadShortcutList();
}

void FloatingShortcutView::runShortcut()
{
    // Ignored while a run waits for its answer or the list is loading, so repeated clicks do not
    // start the shortcut twice.
    if (!isBound() || m_runInFlight || m_loadingList)
        return;
    m_runInFlight = true;
    // The generation and ID are copied now, since the card may be bound to another shortcut before
    // the answer arrives.
    const quint64 generation = m_requestGeneration;
    const QString shortcutID = record().shortcutID;
    setRunState(Started{});
    const QPointer<FloatingShortcutView> self(this);
    m_bridge.runShortcut(shortcutID, this,
                         [self, generation, shortcutID](const ShortcutsBridge::RunResult &result) {
                             if (self)
                                 self->handleRunResult(generation, shortcutID, result);
                         });
}

void FloatingShortcutView::handleRunResult(quint64 generation, const QString &shortcutID,
                                           const ShortcutsBridge::RunResult &result)
{
    if (generation != m_requestGeneration || shortcutID != record().shortcutID)
        return;
    // Cleared as soon as the answer is in, so the user can run the shortcut again while "Running…"
    // is still shown.
    m_runInFlight = false;
    using Kind = ShortcutsBridge::RunFailure::Kind;
    // The result carries a failure, so an empty one means the run got started.
    if (!result) {
        // The shortcut's own end is never reported: "Running…" shows a moment.
        setRunState(Idle{}, startedSeconds);
        return;
    }
    // A missing permission gets an alert rather than red text, and the alert is left out if the
    // card is not showing.
    if (result->kind == Kind::permission) {
        setRunState(Idle{});
        if (isShowing() && m_delegate.showPermissionAlert)
            m_delegate.showPermissionAlert();
        return;
    }
    // The failure text appears at once, and the delayed Idle below takes it away after
    // failedSeconds unless another state change comes first.
    setRunState(Failed{result->kind == Kind::missing ? tr("Shortcut not found")
                                                      : tr("Couldn’t run")});
    setRunState(Idle{}, failedSeconds);
}

void FloatingShortcutView::loadShortcutList()
{
    if (m_loadingList)
        return;
    // Set until handleShortcutList() or dropRequests() clears it, so a second request cannot open
    // a second picker. It also blocks runShortcut().
    m_loadingList = true;
    const quint64 generation = m_requestGeneration;
    setRunState(Loading{});
    const QPointer<FloatingShortcutView> self(this);
    m_bridge.listShortcuts(this, [self, generation](const ShortcutsBridge::ListResult &result) {
        if (self)
            self->handleShortcutList(generation, result);
    });
}

void FloatingShortcutView::handleShortcutList(quint64 generation,
                                              const ShortcutsBridge::ListResult &result)
{
    // A card that was bound anew or is being removed has raised its generation, and dropRequests()
    // has already reset its loading flag.
    if (generation != m_requestGeneration)
        return;
    m_loadingList = false;
    setRunState(Idle{});
    // A hidden note only goes back to idle: no picker, no alert, no red text.
    if (!isShowing())
        return;
    // Unlike a run result, this one holds the list on success and an error otherwise.
    if (!result) {
        if (result.error().kind == ShortcutsBridge::RunFailure::Kind::permission) {
            if (m_delegate.showPermissionAlert)
                m_delegate.showPermissionAlert();
            return;
        }
        setRunState(Failed{tr("Couldn’t reach Shortcuts")});
        setRunState(Idle{}, failedSeconds);
        return;
    }
    if (result->isEmpty()) {
        if (m_delegate.showNoShortcutsAlert)
            m_delegate.showNoShortcutsAlert();
        return;
    }
    showShortcutPicker(*result);
}

void FloatingShortcutView::showShortcutPicker(const QList<ShortcutDescriptor> &shortcuts)
{
    const QCollator order = nameOrder();
    // The hash keeps no useful order, so the folder names are sorted separately below. Shortcuts
    // without a folder go straight into the top menu.
    QHash<QString, QList<ShortcutDescriptor>> folders;
    QList<ShortcutDescriptor> loose;
    for (const ShortcutDescriptor &shortcut : shortcuts) {
        if (shortcut.folder)
            folders[*shortcut.folder].append(shortcut);
        else
            loose.append(shortcut);
    }
    const QPointer<FloatingShortcutView> self(this);
    const auto addShortcuts = [&](QMenu &menu, QList<ShortcutDescriptor> list) {
        // Shortcuts whose names compare equal, such as "Timer" and "timer", keep the order in
        // which the bridge listed them.
        std::stable_sort(list.begin(), list.end(), [&](const auto &a, const auto &b) {
            return order.compare(a.name, b.name) < 0;
        });
        for (const ShortcutDescriptor &shortcut : std::as_const(list)) {
            QAction *item = menu.addAction(shortcut.name);
            item->setCheckable(true);
            // The check mark goes by ID, so it stays on the right item when two shortcuts share a
            // name.
            item->setChecked(shortcut.id == record().shortcutID);
            // Queued, so the binding runs from the event loop and not inside the menu's own
            // signal. The card may be deleted in between, hence the guard.
            connect(
                item, &QAction::triggered, this,
                [self, shortcut] {
                    if (self)
                        self->bindPickedShortcut(shortcut);
                },
                Qt::QueuedConnection);
        }
    };
    QMenu menu;
    QStringList names = folders.keys();
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
    for (const QString &name : std::as_const(names))
        addShortcuts(*menu.addMenu(name), folders.value(name));
    // The separator is needed just when both submenus and loose shortcuts are present.
    if (!names.isEmpty() && !loose.isEmpty())
        menu.addSeparator();
    addShortcuts(menu, loose);
    const Rect body = bodyInFrame();
    // Opens the picker 4 points below the body, in line with its left edge.
    runMenu(menu, mapToGlobal(
                      (frameInWidget().topLeft() + QPointF(body.minX(), body.maxY() + 4)).toPoint()));
}

void FloatingShortcutView::bindPickedShortcut(const ShortcutDescriptor &picked)
{
    FloatingShortcut changed = record();
    changed.shortcutID = picked.id;
    changed.name = picked.name;
    changed.folder = heldFolder(picked.folder);
    // Picking the shortcut already held, with the same name and folder, adds no undo step and asks
    // for no name.
    if (changed == record())
        return;
    // The pick is stored at once, with undo, rather than waiting for the name lookup;
    // applyBindCheck() corrects the name later if needed.
    store(changed, QStringLiteral("Choose Shortcut"), true);
    const QPointer<FloatingShortcutView> self(this);
    m_bridge.lookUpShortcutName(picked.id, this,
                                [self, picked](const std::optional<QString> &read) {
                                    if (self)
                                        self->applyBindCheck(picked.id, picked.name, read);
                                });
}

void FloatingShortcutView::applyBindCheck(const QString &pickedID, const QString &pickedName,
                                          const std::optional<QString> &readName)
{
    // A failed or empty reading keeps the picked name, and a later pick makes the answer stale. If
    // "Timer" was picked and "Tea Timer" is read, the record is renamed without an undo step, as
    // the user did not ask for that change.
    if (!readName || readName->isEmpty() || *readName == pickedName ||
        record().shortcutID != pickedID)
        return;
    FloatingShortcut changed = record();
    changed.name = FloatingShortcut::heldName(*readName);
    changed.folder = heldFolder(changed.folder);
    if (changed != record())
        store(changed, QStringLiteral("Update Shortcut Name"), false);
}

// The constructor requests neither of these, so a bound card gets its fresh name and its icon when
// it enters a note.
void FloatingShortcutView::enteredNote()
{
    refreshBinding();
    loadIconIfNeeded();
}

void FloatingShortcutView::refreshBinding()
{
    // Without granted permission the stored name and folder stay as they are.
    if (!isBound() || m_bridge.automationPermission() != ShortcutsBridge::Permission::granted)
        return;
    const QString shortcutID = record().shortcutID;
    const QPointer<FloatingShortcutView> self(this);
    // Captured apart from this, because the fetch must not go through a card that may already be
    // deleted.
    ShortcutsBridge *bridge = &m_bridge;
    // The cache's answer serves every card of the shortcut, so it is not tied to this one.
    m_bindings.resolve(
        shortcutID, m_scheduler.clock().monotonicNow(),
        [bridge](const QString &id, ShortcutsBindingCache::Done done) {
            bridge->fetchBinding(id, QCoreApplication::instance(), std::move(done));
        },
        [self, shortcutID](const ShortcutsBindingCache::Answer &read) {
            if (self)
                self->applyRefreshedBinding(shortcutID, read);
        });
}

void FloatingShortcutView::applyRefreshedBinding(const QString &shortcutID,
                                                 const std::optional<ShortcutBinding> &read)
{
    // No reading leaves the stored name in place. The ID check drops an answer for a shortcut the
    // card no longer holds.
    if (!read || record().shortcutID != shortcutID)
        return;
    FloatingShortcut changed = record();
    changed.name = FloatingShortcut::heldName(read->name);
    changed.folder = heldFolder(read->folder);
    // Storing just real differences keeps entering a note from changing the record each time. The
    // change registers no undo, since the user did not make it.
    if (changed != record())
        store(changed, QStringLiteral("Update Shortcut Name"), false);
}

void FloatingShortcutView::loadIconIfNeeded()
{
    // An icon already in the cache needs no request; paintContent() picks it up from there.
    if (!isBound() || !m_bridge.cachedIcon(record().shortcutID).isNull() ||
        m_bridge.automationPermission() != ShortcutsBridge::Permission::granted)
        return;
    const QString shortcutID = record().shortcutID;
    const QPointer<FloatingShortcutView> self(this);
    m_bridge.loadIcon(shortcutID, this, [self, shortcutID] {
        // The icon itself is not passed in: the repaint reads it from the cache. If the card has
        // been bound to another shortcut since, there is nothing new to draw.
        if (self && self->record().shortcutID == shortcutID)
            self->update();
    });
}

void FloatingShortcutView::openInShortcuts()
{
    if (!isBound())
        return;
    // The URL is made from the stored name, not the ID, so it depends on that name being current.
    if (const std::optional<QUrl> url = m_bridge.openShortcutURL(record().name);
        url && m_delegate.openUrl)
        m_delegate.openUrl(*url);
}

void FloatingShortcutView::store(const FloatingShortcut &changed, const QString &actionName,
                                 bool registerUndo)
{
    // The record is not changed here; the delegate receives the changed copy and whether to
    // register undo.
    if (m_delegate.store)
        m_delegate.store(*this, changed, actionName, registerUndo);
}

void FloatingShortcutView::aboutToBeRemoved()
{
    // Answers and delayed changes that arrive during or after removal then find a newer generation
    // or token and do nothing.
    dropRequests();
    ReferenceCardFrameView::aboutToBeRemoved();
}

// Assistive technology.

QString FloatingShortcutView::accessibleLabel() const
{
    if (isBound() && !record().name.isEmpty())
        return tr("Run %1").arg(record().name);
    return tr("Choose Shortcut");
}

QString FloatingShortcutView::accessibleValue() const
{
    // An idle card gives its folder, or nothing, and leaves out the hint to pick a shortcut, which
    // the label already covers. A selected card that is running reads "Running…, selected".
    QString value = std::holds_alternative<Idle>(m_runState) ? record().folder.value_or(QString())
                                                             : statusText().value_or(QString());
    if (isSelected())
        value += (value.isEmpty() ? QString() : QStringLiteral(", ")) + tr("selected");
    return value;
}

QList<FloatingObjectView::AccessibleAction> FloatingShortcutView::accessibleActions() const
{
    return {
        {tr("Choose Shortcut"), whileViewExists(*this, &FloatingShortcutView::loadShortcutList)},
        {tr("Shortcut Settings"), whileViewExists(*this, &FloatingShortcutView::showSettingsMenu)},
        {tr("Delete Shortcut"), whileViewExists(*this, &FloatingShortcutView::deleteCard)}};
}
