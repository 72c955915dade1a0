/*
 * Builds the block's context menu, its language and theme submenus and the controller behind its
 * colour menu. The menu is made anew at each opening, so its titles, check marks and choices match
 * the block at that moment. An action changes nothing by itself: when chosen, it checks that the
 * view still exists and then passes the block's id to the hosting through withHosting. That check
 * matters because a menu can stay open after its block is gone.
 */
#include "objects/code/FloatingCodeBlockView.h"

#include "objects/code/CodeBlockHosting.h"
#include "objects/code/CodeBlockMenus.h"
#include "objects/code/CodeThemeDefaults.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/views/ReminderMenuItem.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/defaults/UserDefaults.h"

#include <QtWidgets/QMenu>

// The binding links the controller to this block: read gives the current choice, commit stores a
// new one through the hosting's slot, and accent gives the colour to show.
FloatingObjectColorController *FloatingCodeBlockView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Code Block Color"), [this] {
        using Selection = FloatingObjectColorSelection;
        const QPointer<FloatingCodeBlockView> self(this);
        return FloatingObjectColorController::Binding{
            .read = [this] { return Selection::of(m_block); },
            .commit =
                [self](const Selection &choice, const QString &actionName) {
                    // The view repaints only when setColor reports success; without a hosting the
                    // choice is dropped.
                    if (self && self->m_hosting &&
                        self->m_hosting->slot().setColor(self->blockID(), choice.theme,
                                                         choice.customHex, actionName))
                        self->update();
                },
            .accent =
                [self] {
                    // Grey stands in when the block has gone while the controller still asks for a
                    // colour.
                    return Rgb::fromQColor(self ? self->accent() : QColor(Qt::gray));
                }};
    });
}

// The caller owns the menu. Both callers release it and let it delete itself on closing, since
// popup() returns while it is still open.
std::unique_ptr<QMenu> FloatingCodeBlockView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    // Wraps an operation so that view and hosting are looked up when the action is chosen, not
    // when the menu is built. The operation is captured by value because the action outlives this
    // function.
    const auto add = [&](QMenu &into, const QString &title, auto operation) {
        return into.addAction(title, &into,
                              whileViewExists(*this, [operation](FloatingCodeBlockView &view) {
                                  view.withHosting(operation);
                              }));
    };
    const bool text = m_block.isTextBlock();
    add(*menu, text ? tr("Edit Text…") : tr("Edit Code…"),
        [](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
    menu->addSeparator();
    add(*menu, tr("Copy"), [](CodeBlockHosting &h, const QUuid &id) { h.copy(id); });
    add(*menu, tr("Duplicate"), [](CodeBlockHosting &h, const QUuid &id) { h.duplicate(id); });
    menu->addSeparator();
    // A text block gets neither the stacking actions nor the language menu.
    if (!text) {
        add(*menu, tr("Bring to Front"),
            [](CodeBlockHosting &h, const QUuid &id) { h.bringToFront(id); });
        add(*menu, tr("Send to Back"),
            [](CodeBlockHosting &h, const QUuid &id) { h.sendToBack(id); });
        menu->addSeparator();
        addLanguageMenu(*menu);
    }
    addThemeMenu(*menu);
    menu->addAction(
        CodeBlockGeometry::hasCaption(m_block.caption) ? tr("Edit Caption…") : tr("Caption…"),
        menu.get(), whileViewExists(*this, &FloatingCodeBlockView::beginCaptionEditing));
    QAction *outline = add(*menu, tr("Outline"),
                           [](CodeBlockHosting &h, const QUuid &id) { h.toggleOutline(id); });
    // The mark only shows the state at opening; the change itself comes from toggleOutline, which
    // takes no value from the action.
    outline->setCheckable(true);
    outline->setChecked(m_block.isOutlined);
    menu->addMenu(colorController()->colorMenu(menu.get()));
    menu->addSeparator();
    // One place in the menu serves both cases: a block with a footnote can only remove it, and one
    // without can only add one.
    if (m_block.footnoteID)
        add(*menu, tr("Remove Footnote"),
            [](CodeBlockHosting &h, const QUuid &id) { h.removeFootnote(id); });
    else
        add(*menu, tr("Insert Footnote…"),
            [](CodeBlockHosting &h, const QUuid &id) { h.addFootnote(id); });
    // Without a hosting the item is told that there is no reminder and that the panel cannot be
    // opened.
    addReminderMenuItem(
        *menu, *this, m_hosting ? m_hosting->reminderOf(blockID()) : std::nullopt,
        m_hosting && m_hosting->canOpenReminderPanel(),
        [](FloatingCodeBlockView &view, const QUuid &reminderID) {
            // Removal goes by the reminder's id, so the block id that withHosting supplies is left
            // unused.
            view.withHosting(
                [&](CodeBlockHosting &h, const QUuid &) { h.removeReminder(reminderID); });
        },
        [](FloatingCodeBlockView &view) {
            view.withHosting([](CodeBlockHosting &h, const QUuid &id) { h.openReminderPanel(id); });
        });
    menu->addSeparator();
    add(*menu, text ? tr("Delete Text Block") : tr("Delete Code Block"),
        [](CodeBlockHosting &h, const QUuid &id) { h.deleteBlock(id); });
    return menu;
}

void FloatingCodeBlockView::addLanguageMenu(QMenu &menu)
{
    // The callback gets a token from the menu, so it does its own check for the block instead of
    // using whileViewExists.
    const QPointer<FloatingCodeBlockView> self(this);
    CodeBlockMenus::addLanguageMenu(menu, m_block.language, [self](const QString &token) {
        if (self)
            self->withHosting(
                [&token](CodeBlockHosting &h, const QUuid &id) { h.changeLanguage(id, token); });
    });
}

// Code and text blocks are told apart twice here: for the themes on offer and for the stored
// default that the menu is given.
void FloatingCodeBlockView::addThemeMenu(QMenu &menu)
{
    const QPointer<FloatingCodeBlockView> self(this);
    // For the two operations that need only the block's id. Choosing a theme also carries a preset
    // and is therefore written out below.
    const auto on = [this](auto operation) {
        return whileViewExists(
            *this, [operation](FloatingCodeBlockView &view) { view.withHosting(operation); });
    };
    const UserDefaults *defaults = m_hosting ? m_hosting->userDefaults : nullptr;
    const bool text = m_block.isTextBlock();
    CodeBlockMenus::addThemeMenu(
        menu, m_block.codeTheme, text, CodeThemeDefaults::storedDefault(defaults, text),
        {.choose =
             [self](CodeThemePreset preset) {
                 if (self)
                     self->withHosting([preset](CodeBlockHosting &h, const QUuid &id) {
                         h.changeTheme(id, preset);
                     });
             },
         .setAsDefault = on([](CodeBlockHosting &h, const QUuid &id) { h.setThemeAsDefault(id); }),
         .applyToAll = on([](CodeBlockHosting &h, const QUuid &id) { h.applyThemeToAll(id); })});
}
