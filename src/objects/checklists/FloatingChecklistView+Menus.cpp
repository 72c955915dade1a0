/*
 * Builds the two menus of a floating checklist panel, one for the whole checklist and one for a
 * single item, and carries out commands behind them. Titles, checks and enabled states are a
 * snapshot of m_record taken while the menu is built, whereas the actions read the record again
 * when they fire, and item actions carry an id rather than a row index. Settings commands copy
 * m_record, alter the copy and pass it to applyRecord with a name for the change. Footnotes,
 * deletion and saved defaults go through m_hosting, and reminders through the owning text view;
 * either may be null, which disables or skips the command.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "model/checklists/ChecklistPanelEdits.h"
#include "model/inline/InlineChecklist.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/ChecklistDefaults.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "objects/checklists/ChecklistTrackProgressRow.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/ReminderMenuItem.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace {

// Item ids, reminder ids and style values ride on the entries as their data.
QAction *addChecklistEntry(QMenu &menu, const QString &title, const QVariant &data,
                           std::function<void()> act)
{
    QAction *action = menu.addAction(title);
    action->setData(data);
    // With the menu as context object, the connection and whatever act has captured go away with
    // the menu.
    QObject::connect(action, &QAction::triggered, &menu, std::move(act));
    return action;
}

// The check shows the state at building time. Qt flips the mark itself when the entry is chosen,
// so act has to change the record; the mark alone changes nothing.
QAction *addChecklistToggle(QMenu &menu, const QString &title, bool on, std::function<void()> act)
{
    QAction *action = addChecklistEntry(menu, title, {}, std::move(act));
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

// The progress types in the menu's order.
constexpr ChecklistProgressType menuProgressTypes[] = {ChecklistProgressType::goalCount,
                                                       ChecklistProgressType::percent,
                                                       ChecklistProgressType::workedOn};

} // namespace

// The menu is a child of the panel, but nothing here deletes it on closing. Callers set
// WA_DeleteOnClose before popping it up; without that, each opening would leave another menu alive
// until the panel goes.
QMenu *FloatingChecklistView::headerMenu()
{
    auto *menu = new QMenu(this);
    const QPointer<FloatingChecklistView> self(this);
    // Every entry acts only while the panel is still there.
    const auto on = [this](void (FloatingChecklistView::*act)()) {
        return whileViewExists(*this, act);
    };
    addChecklistToggle(*menu, tr("Show Title"), m_record.title.has_value(),
                       on(&FloatingChecklistView::toggleTitle));
    // A caption that is present but empty counts as none, so the entry then reads "Caption…" and
    // not "Edit Caption…".
    const bool hasCaption = m_record.caption && !m_record.caption->isEmpty();
    addChecklistEntry(*menu, hasCaption ? tr("Edit Caption…") : tr("Caption…"), {},
                      on(&FloatingChecklistView::beginCaptionEditing));
    addChecklistToggle(*menu, tr("Move Completed Items to Bottom"),
                       m_record.moveCompletedItemsToBottom,
                       on(&FloatingChecklistView::toggleMoveCompletedItems));
    addChecklistToggle(*menu, tr("Completion Animation"), m_record.completionWaveEnabled,
                       on(&FloatingChecklistView::toggleCompletionWave));
    QMenu *styles = menu->addMenu(tr("Completion Style"));
    const std::pair<ChecklistCompletionStyle, QString> styleTitles[] = {
        {ChecklistCompletionStyle::checkmark, tr("Checkmark")},
        {ChecklistCompletionStyle::xMark, tr("X")},
        {ChecklistCompletionStyle::filledBox, tr("Filled Box")}};
    for (const auto &[style, title] : styleTitles) {
        // Captured by value below, because styleTitles is a local table that is gone by the time
        // an entry is chosen.
        const QString raw = Enums::rawValue(style);
        QAction *entry = addChecklistEntry(*styles, title, raw, [self, raw] {
            if (self)
                self->setCompletionStyle(raw);
        });
        entry->setCheckable(true);
        // No action group makes the styles exclusive. The single check comes from this comparison,
        // made afresh each time the menu is built.
        entry->setChecked(style == m_record.completionStyle);
    }
    addChecklistToggle(*menu, tr("Show Background"), m_record.showsBackground,
                       on(&FloatingChecklistView::toggleShowsBackground));
    menu->addMenu(colorController()->colorMenu(menu));
    // Enabled only when there is a store to write to; saveChecklistDefaults tests for it again
    // when the entry fires.
    addChecklistEntry(*menu, tr("Use These Settings for New Checklists"), {},
                      on(&FloatingChecklistView::saveChecklistDefaults))
        ->setEnabled(m_hosting && m_hosting->userDefaults);
    menu->addSeparator();
    addChecklistEntry(*menu, m_record.footnoteID ? tr("Remove Footnote") : tr("Insert Footnote…"),
                      {}, on(&FloatingChecklistView::toggleFootnote))
        ->setEnabled(m_hosting != nullptr);
    // Without an owning text view there is no reminder to look up and no panel to offer. The
    // anchor's last part stays empty because this reminder is for the checklist and not for one of
    // its items.
    MirvoTextView *text = owner();
    addReminderMenuItem(
        *menu, *this,
        text ? reminderAt(*text, {ReminderAnchor::Kind::floatingChecklist, m_record.id, {}})
             : std::nullopt,
        text && offersObjectReminderPanel(*text), &FloatingChecklistView::removeReminder,
        &FloatingChecklistView::remindMe);
    menu->addSeparator();
    addChecklistEntry(*menu, tr("Delete Checklist"), {},
                      on(&FloatingChecklistView::deleteChecklist))
        ->setEnabled(m_hosting != nullptr);
    return menu;
}

// An id that is not in the record gives an empty menu, not null, so callers can set attributes on
// the result and pop it up without a test.
QMenu *FloatingChecklistView::itemMenu(const QUuid &itemID)
{
    auto *menu = new QMenu(this);
    const std::optional<qsizetype> found = ChecklistPanelEdits::indexOf(m_record.items, itemID);
    if (!found)
        return menu;
    const qsizetype index = *found;
    // This copy serves only to build the entries. The actions take itemID instead, since the row
    // may be edited, moved or deleted before they run.
    const InlineChecklistItem row = m_record.items.at(index);
    const QPointer<FloatingChecklistView> self(this);
    // Binds a member function that takes an item id, in the way whileViewExists binds one without
    // arguments. Both captures are by value because the result outlives this call.
    const auto onItem = [this, itemID](void (FloatingChecklistView::*act)(const QUuid &)) {
        return whileViewExists(*this,
                               [act, itemID](FloatingChecklistView &view) { (view.*act)(itemID); });
    };
    // toggleTitle works in both directions and would remove a title that exists, so this entry
    // belongs only where there is none.
    if (ChecklistPanelLayout::isFirstVisibleItemWithoutTitle(m_record.title.has_value(), itemID,
                                                             m_record.items)) {
        addChecklistEntry(*menu, tr("Show Title"), {},
                          whileViewExists(*this, &FloatingChecklistView::toggleTitle));
        menu->addSeparator();
    }
    const bool hasSubtasks = InlineChecklist::hasSubtasks(index, m_record.items);
    // Indent 0 marks a top-level item, which may take subtasks; any other indent marks a subtask,
    // which can be promoted but gets no subtasks of its own.
    if (row.indent != 0) {
        addChecklistEntry(*menu, tr("Promote to Item"), itemID,
                          onItem(&FloatingChecklistView::promoteSubtask));
    } else {
        // Deferred, so that the new row takes the keyboard after the menu has gone.
        addChecklistEntry(*menu, tr("Add Subtask"), itemID, [self, itemID] {
            if (!self)
                return;
            self->scheduler().post(self.data(), [self, itemID] {
                // Tested a second time because the panel may go between the click and the posted
                // call.
                if (!self)
                    return;
                // addSubtask gives no id when it adds no row, and then no editing starts.
                if (const std::optional<QUuid> added = self->addSubtask(itemID))
                    self->beginEditingItem(*added, std::nullopt);
            });
        })->setEnabled(m_record.items.size() < InlineChecklist::maximumItems);
        if (hasSubtasks)
            addChecklistEntry(
                *menu, row.subtasksCollapsed ? tr("Expand Subtasks") : tr("Collapse Subtasks"),
                itemID, onItem(&FloatingChecklistView::toggleSubtasksCollapsed));
    }
    menu->addSeparator();
    if (!hasSubtasks) {
        addItemProgressEntries(*menu, row);
        // Kept inside the branch, so that an item with subtasks does not get two separators in a
        // row.
        menu->addSeparator();
    }
    addChecklistEntry(*menu, row.footnoteID ? tr("Edit Footnote…") : tr("Insert Footnote…"), itemID,
                      [self, itemID] {
                          if (!self || !self->m_hosting)
                              return;
                          // Looked up again when the entry fires: the footnote the item has at
                          // that moment decides between opening and adding, whatever the entry's
                          // title said.
                          const InlineChecklistItem *current = self->item(itemID);
                          if (current && current->footnoteID)
                              self->m_hosting->openItemFootnote(self->m_record.id, itemID);
                          else
                              self->m_hosting->addItemFootnote(self->m_record.id, itemID);
                      })
        ->setEnabled(m_hosting != nullptr);
    if (row.footnoteID)
        addChecklistEntry(*menu, tr("Remove Footnote"), itemID, [self, itemID] {
            if (self && self->m_hosting)
                self->m_hosting->removeItemFootnote(self->m_record.id, itemID);
        });
    MirvoTextView *text = owner();
    const std::optional<QUuid> reminder =
        text ? reminderAt(*text, {ReminderAnchor::Kind::floatingChecklistItem, m_record.id, itemID})
             : std::nullopt;
    // The panel opens on a later turn, once the menu's own handler has returned. The view
    // reference is good for the immediate call only, so the posted step holds a QPointer.
    QAction *reminderEntry = addReminderMenuItem(
        *menu, *this, reminder, text && offersObjectReminderPanel(*text),
        &FloatingChecklistView::removeReminder, [itemID](FloatingChecklistView &view) {
            view.scheduler().post(&view, [self = QPointer(&view), itemID] {
                if (self)
                    self->openReminderPanel(itemID);
            });
        });
    // Where a reminder exists, the entry keeps the data addReminderMenuItem gave it.
    if (!reminder)
        reminderEntry->setData(itemID);
    menu->addSeparator();
    // The last remaining row cannot be deleted from here; getting rid of the whole checklist is
    // left to the header menu.
    addChecklistEntry(*menu, tr("Delete Item"), itemID, [self, itemID] {
        if (self)
            self->deleteItem(itemID);
    })->setEnabled(m_record.items.size() > 1);
    return menu;
}

// Serves both menus, since the reminder id alone says what to remove, be it the checklist's
// reminder or an item's.
void FloatingChecklistView::removeReminder(const QUuid &reminderID)
{
    if (MirvoTextView *text = owner())
        removeNoteReminder(*text, reminderID);
}

// Adds a tracking switch and a submenu of types. The switch is a widget inside the menu, so it can
// be used while the menu stays open, and the submenu has to be brought up to date in place instead
// of being rebuilt.
void FloatingChecklistView::addItemProgressEntries(QMenu &menu, const InlineChecklistItem &row)
{
    const QPointer<FloatingChecklistView> self(this);
    const QUuid itemID = row.id;
    // The submenu and the switch's action are both children of menu, which lets syncTypes hold
    // plain pointers to the submenu and its entry.
    QMenu *types = new QMenu(tr("Tracking Type"), &menu);
    QAction *typeEntry = types->menuAction();
    typeEntry->setData(itemID);
    // The open menu follows the switch: the types show only while progress is tracked, their
    // check on the item's type.
    const auto syncTypes = [self, types, typeEntry, itemID](bool tracking) {
        typeEntry->setVisible(tracking);
        // With the panel or the item gone, current is null and each type ends up unchecked.
        const InlineChecklistItem *current = self ? self->item(itemID) : nullptr;
        for (QAction *entry : types->actions())
            entry->setChecked(current && entry->data().toInt() == int(current->progressType));
    };
    auto *track = new QWidgetAction(&menu);
    track->setData(itemID);
    track->setDefaultWidget(new ChecklistTrackProgressRow(
        row.progressEnabled, [self, itemID, syncTypes](bool tracking) {
            if (!self)
                return;
            tracking ? self->enableProgressTracking(itemID) : self->disableProgressTracking(itemID);
            // Comes after the change, so that the check is read from the item as it now stands.
            syncTypes(tracking);
        }));
    menu.addAction(track);
    for (const ChecklistProgressType type : menuProgressTypes) {
        QAction *entry =
            addChecklistEntry(*types, Enums::label(type), int(type), [self, itemID, type] {
                if (!self)
                    return;
                // Picking a type implies tracking, so tracking is switched on before the type is
                // set. The editor for that type opens on a later turn, after this handler has
                // returned.
                self->enableProgressTracking(itemID);
                self->setProgressType(itemID, type);
                self->scheduler().post(self.data(), [self, itemID, type] {
                    if (self)
                        self->openProgressEditorForType(itemID, type);
                });
            });
        entry->setCheckable(true);
    }
    menu.addMenu(types);
    // Has to come last: it walks the submenu's entries, which do not exist before the loop above.
    syncTypes(row.progressEnabled);
}

// Looks the row up in the layout and not just in the record, because the menu hangs under the
// row's button. A row that is not laid out has no button, so nothing opens.
void FloatingChecklistView::showItemMenu(const QUuid &itemID)
{
    const ChecklistPanelItemLayout *row = nullptr;
    for (const ChecklistPanelItemLayout &candidate : layout().rows)
        if (candidate.itemID == itemID)
            row = &candidate;
    if (!row)
        return;
    const Rect button = row->itemMenuButtonRect;
    QMenu *menu = itemMenu(itemID);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_pressedItemMenuID = itemID;
    // repaint() draws at once where update() would wait, so the button looks pressed before the
    // menu appears.
    repaint();
    const QPointer<FloatingChecklistView> self(this);
    // aboutToHide comes whether an entry was chosen or the menu was dismissed, so the pressed look
    // ends either way.
    connect(menu, &QMenu::aboutToHide, this, [self] {
        if (!self)
            return;
        self->m_pressedItemMenuID.reset();
        self->update();
    });
    // A button whose bottom edge is at panel y 40 puts the menu's top at 42. Adding panelOrigin()
    // turns panel coordinates into the widget's, which mapToGlobal expects.
    menu->popup(mapToGlobal(QPointF(button.minX(), button.maxY() + 2) + panelOrigin()).toPoint());
}

// Works like showItemMenu, with a flag in place of an item id, as there is one header button.
// Without that button in the layout nothing opens and the flag stays untouched.
void FloatingChecklistView::popUpHeaderMenu()
{
    const std::optional<Rect> button = layout().menuButtonRect;
    if (!button)
        return;
    m_isMenuPressed = true;
    repaint();
    QMenu *menu = headerMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<FloatingChecklistView> self(this);
    connect(menu, &QMenu::aboutToHide, this, [self] {
        if (!self)
            return;
        self->m_isMenuPressed = false;
        self->update();
    });
    menu->popup(mapToGlobal(QPointF(button->minX(), button->maxY() + 2) + panelOrigin()).toPoint());
}

void FloatingChecklistView::toggleTitle()
{
    FloatingChecklist changed = m_record;
    if (m_record.title) {
        changed.title.reset();
        applyRecord(changed, QStringLiteral("Remove Title"));
        return;
    }
    // A present but empty string means a title that is shown with no text yet; an absent one means
    // no title.
    changed.title = QString();
    applyRecord(changed, QStringLiteral("Show Title"));
    const QPointer<FloatingChecklistView> self(this);
    scheduler().post(this, [self] {
        if (self)
            self->beginTitleEditingAfterShow();
    });
}

// Runs a turn after toggleTitle, when the title may already have been removed again. In that case
// even the selection is left alone.
void FloatingChecklistView::beginTitleEditingAfterShow()
{
    if (!m_record.title)
        return;
    clearSelection();
    if (m_titleTextView)
        m_titleTextView->beginEditing(std::nullopt);
}

void FloatingChecklistView::toggleShowsBackground()
{
    FloatingChecklist changed = m_record;
    changed.showsBackground = !m_record.showsBackground;
    // m_record still holds the old value while the name is chosen, so a background that was
    // showing gives "Hide Background".
    applyRecord(changed, m_record.showsBackground ? QStringLiteral("Hide Background")
                                                  : QStringLiteral("Show Background"));
}

void FloatingChecklistView::toggleMoveCompletedItems()
{
    FloatingChecklist changed = m_record;
    changed.moveCompletedItemsToBottom = !m_record.moveCompletedItemsToBottom;
    // Switching on reorders the items in the same change as the setting. Switching off leaves them
    // where they are and does not bring back an earlier order.
    if (changed.moveCompletedItemsToBottom)
        changed.items = InlineChecklist::completedMovedToBottom(changed.items);
    applyRecord(changed, QStringLiteral("Change Checklist Settings"));
}

void FloatingChecklistView::toggleCompletionWave()
{
    FloatingChecklist changed = m_record;
    changed.completionWaveEnabled = !m_record.completionWaveEnabled;
    applyRecord(changed, QStringLiteral("Change Checklist Settings"));
}

void FloatingChecklistView::setCompletionStyle(const QString &rawValue)
{
    const std::optional<ChecklistCompletionStyle> style =
        Enums::fromRaw<ChecklistCompletionStyle>(rawValue);
    // A string that names no style, or names the current one, records no change.
    if (!style || *style == m_record.completionStyle)
        return;
    FloatingChecklist changed = m_record;
    changed.completionStyle = *style;
    applyRecord(changed, QStringLiteral("Change Completion Style"));
}

void FloatingChecklistView::saveChecklistDefaults()
{
    if (m_hosting && m_hosting->userDefaults)
        ChecklistDefaults::save(m_record, *m_hosting->userDefaults);
}

void FloatingChecklistView::toggleFootnote()
{
    if (!m_hosting)
        return;
    // Goes by the footnote the record has now, not by the title the entry was built with.
    if (m_record.footnoteID)
        m_hosting->removeFootnote(m_record.id);
    else
        m_hosting->insertFootnote(m_record.id);
}

void FloatingChecklistView::remindMe()
{
    // No item id means the reminder of the checklist as a whole.
    openReminderPanel(std::nullopt);
}

void FloatingChecklistView::deleteChecklist()
{
    if (m_hosting)
        m_hosting->deleteChecklist(m_record.id);
}
