/*
 * Builds the context menus for a shown and for a hidden title, and pops them up. Check marks and
 * the choice of items are fixed from the settings when a menu is built, but the closures behind
 * the title's own items are looked up again when one is chosen. Items appear according to which
 * closures are set, so a setting without its closure usually means a missing item. The present
 * calls build a menu, hand it to popUpTitleMenu and release it afterwards.
 */
#include "editor/title/NoteTitleStrip.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "widgets/TitleBarTogglesView.h"
#include "widgets/pickers/AlignmentPickerView.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <algorithm>

namespace {

constexpr double titleMenuGapBelowStrip = 4;
constexpr double titleMenuTopWithoutStrip = 36;

// Skips an empty menu and one that already ends in a separator, so callers can ask for one before
// each group without checking what came before.
void appendSeparatorIfNeeded(QMenu &menu)
{
    const QList<QAction *> items = menu.actions();
    if (!items.isEmpty() && !items.constLast()->isSeparator())
        menu.addSeparator();
}

// The actions both title menus offer; each prefers the embedded title's closure and falls back
// to the top strip's.
enum class TitleMenuAction { TogglePin, SetReminder, Lock, RemoveLock };

// Returns a copy, which is empty if neither setting has the closure; callers test it before
// calling.
std::function<void()> titleMenuClosure(const MirvoTextView &view, TitleMenuAction action)
{
    const EmbeddedTitleSettings &title = view.titleStrip().embeddedTitleSettings();
    const TopStripSettings &strip = view.titleStrip().topStripSettings();
    const auto first = [](const std::function<void()> &preferred,
                          const std::function<void()> &fallback) {
        return preferred ? preferred : fallback;
    };
    switch (action) {
    case TitleMenuAction::TogglePin:
        return first(title.onTogglePin, strip.onTogglePin);
    case TitleMenuAction::SetReminder:
        return first(title.onSetReminder, strip.onSetReminder);
    case TitleMenuAction::Lock:
        return first(title.onLock, strip.onLock);
    case TitleMenuAction::RemoveLock:
        return first(title.onRemoveLock, strip.onRemoveLock);
    }
    // Reached only by a value outside the enum.
    return {};
}

// The closure is looked up when the item is chosen and called from a copy: it may close the
// note and take the view's settings with it.
QAction *addTitleMenuAction(QMenu &menu, const QString &text, MirvoTextView &view,
                            TitleMenuAction action)
{
    QAction *item = menu.addAction(text);
    // With the view as context, the connection ends when the view is deleted, so the captured
    // reference is not used after that.
    QObject::connect(item, &QAction::triggered, &view, [&view, action] {
        if (const std::function<void()> closure = titleMenuClosure(view, action))
            closure();
    });
    return item;
}

QAction *addFavoriteItem(QMenu &menu, MirvoTextView &view, bool isPinned)
{
    QAction *favorite =
        addTitleMenuAction(menu, MirvoTextView::tr("Favorite"), view, TitleMenuAction::TogglePin);
    // The check mark shows the state at the time the menu was built.
    favorite->setCheckable(true);
    favorite->setChecked(isPinned);
    return favorite;
}

// "Remove Lock…" for a locked note, else "Lock Note…", each only with its own closure.
std::optional<TitleMenuAction> titleMenuLockItem(bool isLocked, const std::function<void()> &onLock,
                                                 const std::function<void()> &onRemoveLock)
{
    if (isLocked)
        return onRemoveLock ? std::optional(TitleMenuAction::RemoveLock) : std::nullopt;
    return onLock ? std::optional(TitleMenuAction::Lock) : std::nullopt;
}

void addLockItem(QMenu &menu, MirvoTextView &view, TitleMenuAction action)
{
    addTitleMenuAction(menu,
                       action == TitleMenuAction::RemoveLock ? MirvoTextView::tr("Remove Lock…")
                                                             : MirvoTextView::tr("Lock Note…"),
                       view, action);
}

QMenu *makeCloseButtonStyleSubmenu(const MirvoTextView &view, QWidget *parent)
{
    const auto note = HostedNote::of(&view);
    // Without a hosted note an empty menu stands in, so the entry stays in place but offers
    // nothing.
    QMenu *menu = note ? note->services.closeButtonStyleMenu(note->id, parent) : new QMenu(parent);
    // The title menu owns it as a submenu.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->setTitle(MirvoTextView::tr("Close Button Style"));
    return menu;
}

QMenu *makeTitleBarSubmenu(MirvoTextView &view, QWidget *parent)
{
    auto *menu = new QMenu(MirvoTextView::tr("Title Bar"), parent);
    const EmbeddedTitleSettings &settings = view.titleStrip().embeddedTitleSettings();
    const QPointer<MirvoTextView> self(&view);
    // Each switch reads the view's closure when it is flipped, so a menu that outlives its note
    // does nothing.
    const auto toggle = [self](std::function<void()> (*closureOf)(const MirvoTextView &)) {
        return [self, closureOf] {
            if (!self)
                return;
            if (const std::function<void()> action = closureOf(*self))
                action();
        };
    };
    auto *toggles = new QWidgetAction(menu);
    // The switches start from the settings as they are now. The divider's value is turned round
    // because the setting records hidden while the switch says shown.
    toggles->setDefaultWidget(new TitleBarTogglesView(
        {
            {MirvoTextView::tr("Show Title"), true, toggle([](const MirvoTextView &v) {
                 // The same switch works both ways: with a title field it calls the closure that
                 // hides the title, without one the closure that shows it.
                 return v.titleStrip().hasEmbeddedTitleField()
                            ? v.titleStrip().embeddedTitleSettings().onHideTitle
                            : v.titleStrip().topStripSettings().showTitleFromHidden;
             })},
            {MirvoTextView::tr("Show Divider Line"), !settings.isDividerHidden,
             toggle([](const MirvoTextView &v) {
                 return v.titleStrip().embeddedTitleSettings().onToggleDivider;
             })},
            {MirvoTextView::tr("Pin Title"), settings.alwaysShown,
             toggle([](const MirvoTextView &v) {
                 return v.titleStrip().embeddedTitleSettings().onToggleAlwaysShown;
             })},
        },
        menu));
    menu->addAction(toggles);
    menu->addSeparator();

    auto *alignmentMenu = new QMenu(MirvoTextView::tr("Alignment"), menu);
    auto *picker = new QWidgetAction(alignmentMenu);
    picker->setDefaultWidget(new AlignmentPickerView(
        settings.alignment,
        [self](TitleAlignment alignment) {
            if (!self)
                return;
            // Copied before the call, because the action may change the settings it came from.
            if (const auto action = self->titleStrip().embeddedTitleSettings().onSetAlignment)
                action(alignment);
        },
        alignmentMenu));
    alignmentMenu->addAction(picker);
    menu->addMenu(alignmentMenu);
    // Parented to this menu, so it is deleted along with it.
    menu->addMenu(makeCloseButtonStyleSubmenu(view, menu));
    return menu;
}

} // namespace

// Builds the menu for a shown title. A stack member gets neither Rename nor Stack Open Notes. The
// caller owns the result through the parent it passes.
QMenu *NoteTitleStrip::makeEmbeddedTitleMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const auto note = HostedNote::of(&m_view);
    const bool stacked = note && note->services.isStackMember(note->id);
    const EmbeddedTitleSettings &title = m_embeddedTitleSettings;
    const TopStripSettings &strip = m_topStripSettings;

    if (!stacked) {
        QAction *rename = menu->addAction(MirvoTextView::tr("Rename"));
        // Rename stays visible but greyed out when there is no field or the title may not be
        // edited.
        rename->setEnabled(hasEmbeddedTitleField() && embeddedTitleAllowsEditing());
        QObject::connect(rename, &QAction::triggered, &m_view,
                         [this] { beginEmbeddedTitleEditing(); });
    }
    // Added in all cases, so the menu is not empty when its last item is read at the end.
    menu->addMenu(makeTitleBarSubmenu(m_view, menu));
    // Placed before it is known whether any of the next items will follow; the end of this method
    // removes it if none did.
    appendSeparatorIfNeeded(*menu);

    if (title.onTogglePin || strip.onTogglePin)
        addFavoriteItem(*menu, m_view, title.isPinned);
    if (title.onSetReminder)
        addTitleMenuAction(*menu, MirvoTextView::tr("Set Reminder…"), m_view,
                           TitleMenuAction::SetReminder);
    if (const auto lock = titleMenuLockItem(title.isLocked, title.onLock, title.onRemoveLock))
        addLockItem(*menu, m_view, *lock);

    const NoteWindowHost *noteWindow = NoteWindowHost::of(&m_view);
    NoteWindowServices *manager = noteWindow ? noteWindow->services() : nullptr;
    // The entry needs at least two visible windows on the active space. With two or more it can
    // still be disabled, when the manager says they cannot be stacked.
    if (manager && !stacked && manager->activeSpaceVisibleWindowCount() >= 2) {
        appendSeparatorIfNeeded(*menu);
        QAction *stackOpen = menu->addAction(MirvoTextView::tr("Stack Open Notes"));
        stackOpen->setEnabled(manager->canStackVisibleNotes());
        QObject::connect(stackOpen, &QAction::triggered, manager,
                         &NoteWindowServices::stackVisibleNotes);
    }
    // Without favorite, reminder, lock or stack items the menu would end in a separator, which is
    // taken out here.
    if (const QList<QAction *> items = menu->actions(); items.constLast()->isSeparator())
        menu->removeAction(items.constLast());
    return menu;
}

// Builds the menu for a hidden title, or returns null when there is no closure to show it again,
// so callers must check. Each group below brings its own separator, which keeps a skipped group
// from leaving two in a row.
QMenu *NoteTitleStrip::makeHiddenTitleMenu(QWidget *parent)
{
    const TopStripSettings &strip = m_topStripSettings;
    if (!strip.showTitleFromHidden)
        return nullptr;
    auto *menu = new QMenu(parent);
    // The closure is copied when the item is chosen, as it may replace the very settings it is
    // stored in.
    QObject::connect(
        menu->addAction(MirvoTextView::tr("Show Title")), &QAction::triggered, &m_view, [this] {
            if (const std::function<void()> show = m_topStripSettings.showTitleFromHidden)
                show();
        });
    if (strip.onTogglePin) {
        appendSeparatorIfNeeded(*menu);
        addFavoriteItem(*menu, m_view, strip.isPinned);
    }
    if (strip.onSetReminder) {
        appendSeparatorIfNeeded(*menu);
        addTitleMenuAction(*menu, MirvoTextView::tr("Set Reminder…"), m_view,
                           TitleMenuAction::SetReminder);
    }
    if (const auto lock = titleMenuLockItem(strip.isLocked, strip.onLock, strip.onRemoveLock)) {
        appendSeparatorIfNeeded(*menu);
        addLockItem(*menu, m_view, *lock);
    }
    appendSeparatorIfNeeded(*menu);
    menu->addMenu(makeCloseButtonStyleSubmenu(m_view, menu));
    return menu;
}

// Keeps the menu below the strip, whatever the click's height. With a band of 40, a click at y 12
// opens it at 44 and one at y 60 stays at 60; without a band the menu starts no higher than 36.
QPointF NoteTitleStrip::titleMenuPosition(const QPointF &click) const
{
    const double top = m_view.embeddedTitleBand().height() > 0
                           ? m_view.embeddedTitleBand().height() + titleMenuGapBelowStrip
                           : titleMenuTopWithoutStrip;
    return {click.x(), std::max(click.y(), top)};
}

void NoteTitleStrip::presentEmbeddedTitleMenu()
{
    // The menu is a child of the view, so an item that closes the note can delete both while the
    // menu is up. The guarded pointer then turns null and the menu is not released twice.
    const QPointer<QMenu> menu = makeEmbeddedTitleMenu(&m_view);
    popUpTitleMenu(*menu);
    if (menu)
        menu->deleteLater();
}

void NoteTitleStrip::presentHiddenTitleMenu()
{
    const QPointer<QMenu> menu = makeHiddenTitleMenu(&m_view);
    // There is no menu when the hidden title has no way back, and then nothing is shown.
    if (!menu)
        return;
    popUpTitleMenu(*menu);
    if (menu)
        menu->deleteLater();
}
