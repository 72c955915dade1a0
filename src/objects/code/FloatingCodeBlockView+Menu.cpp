#include "objects/code/FloatingCodeBlockView.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/code/CodeThemeDefaults.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/color/ObjectColorController.h"
#include "platform/defaults/UserDefaults.h"

#include <QtWidgets/QMenu>

namespace {

// The theme menu's layout: single presets, and families shown as submenus of their variants.
struct ThemeEntry
{
    const char *family; // none for a single preset
    QList<CodeThemePreset> presets;
};

const QList<ThemeEntry> &themeEntries()
{
    using P = CodeThemePreset;
    static const QList<ThemeEntry> entries{
        {nullptr, {P::mirvoDefault}},
        {"Ayu", {P::ayuLight, P::ayuMirage, P::ayuDark}},
        {"Catppuccin",
         {P::catppuccinLatte, P::catppuccinFrappe, P::catppuccinMacchiato, P::catppuccinMocha}},
        {nullptr,
         {P::dracula, P::gruvboxDark, P::monokai, P::nightOwl, P::nord, P::oneDarkPro,
          P::rosePine}},
        {"Solarized", {P::solarizedLight, P::solarizedDark}},
        {nullptr, {P::tokyoNight}},
    };
    return entries;
}

} // namespace

FloatingObjectColorController *FloatingCodeBlockView::colorController()
{
    if (m_colorController)
        return m_colorController;
    using Selection = FloatingObjectColorController::Selection;
    const QPointer<FloatingCodeBlockView> self(this);
    m_colorController = new FloatingObjectColorController(
        this, QStringLiteral("Change Code Block Color"),
        {.read = [this] { return Selection::of(m_block); },
         .commit =
             [self](const Selection &choice, const QString &actionName) {
                 if (self && self->m_hosting &&
                     self->m_hosting->slot().setColor(self->blockID(), choice.theme,
                                                      choice.customHex, actionName))
                     self->update();
             },
         .accent =
             [self] {
                 return Rgb::fromQColor(self ? self->accent() : QColor(Qt::gray));
             }});
    return m_colorController;
}

std::unique_ptr<QMenu> FloatingCodeBlockView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    const QPointer<FloatingCodeBlockView> self(this);
    const auto add = [&](QMenu &into, const QString &title, auto operation) {
        return into.addAction(title, &into, [self, operation] {
            if (self)
                self->withHosting(operation);
        });
    };
    const bool text = m_block.isTextBlock();
    add(*menu, text ? tr("Edit Text…") : tr("Edit Code…"),
        [](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
    menu->addSeparator();
    add(*menu, tr("Copy"), [](CodeBlockHosting &h, const QUuid &id) { h.copy(id); });
    add(*menu, tr("Duplicate"), [](CodeBlockHosting &h, const QUuid &id) { h.duplicate(id); });
    menu->addSeparator();
    if (!text) {
        add(*menu, tr("Bring to Front"),
            [](CodeBlockHosting &h, const QUuid &id) { h.bringToFront(id); });
        add(*menu, tr("Send to Back"),
            [](CodeBlockHosting &h, const QUuid &id) { h.sendToBack(id); });
        menu->addSeparator();
        addLanguageMenu(*menu);
    }
    addThemeMenu(*menu);
    menu->addAction(CodeBlockGeometry::hasCaption(m_block.caption) ? tr("Edit Caption…")
                                                                   : tr("Caption…"),
                    menu.get(), [self] {
                        if (self)
                            self->beginCaptionEditing();
                    });
    QAction *outline = add(*menu, tr("Outline"),
                           [](CodeBlockHosting &h, const QUuid &id) { h.toggleOutline(id); });
    outline->setCheckable(true);
    outline->setChecked(m_block.isOutlined);
    menu->addMenu(colorController()->colorMenu(menu.get()));
    menu->addSeparator();
    if (m_block.footnoteID)
        add(*menu, tr("Remove Footnote"),
            [](CodeBlockHosting &h, const QUuid &id) { h.removeFootnote(id); });
    else
        add(*menu, tr("Insert Footnote…"),
            [](CodeBlockHosting &h, const QUuid &id) { h.addFootnote(id); });
    if (const auto reminder = m_hosting ? m_hosting->reminderOf(blockID()) : std::nullopt) {
        QAction *remove =
            add(*menu, tr("Remove Reminder"),
                [reminder](CodeBlockHosting &h, const QUuid &) { h.removeReminder(*reminder); });
        remove->setData(*reminder);
    } else {
        QAction *set = add(*menu, tr("Set Reminder…"),
                           [](CodeBlockHosting &h, const QUuid &id) { h.openReminderPanel(id); });
        set->setEnabled(m_hosting && m_hosting->canOpenReminderPanel());
    }
    menu->addSeparator();
    add(*menu, text ? tr("Delete Text Block") : tr("Delete Code Block"),
        [](CodeBlockHosting &h, const QUuid &id) { h.deleteBlock(id); });
    return menu;
}

void FloatingCodeBlockView::addLanguageMenu(QMenu &menu)
{
    QMenu *languages = menu.addMenu(tr("Language"));
    const QPointer<FloatingCodeBlockView> self(this);
    const auto addLanguage = [&](const QString &title, const QString &token, bool checked) {
        QAction *item = languages->addAction(title, languages, [self, token] {
            if (self)
                self->withHosting([&token](CodeBlockHosting &h, const QUuid &id) {
                    h.changeLanguage(id, token);
                });
        });
        item->setData(token);
        item->setCheckable(true);
        item->setChecked(checked);
    };
    addLanguage(tr("Auto Detect"), QStringLiteral("__mirvo.auto__"),
                !CodeBlockLanguages::explicitLanguage(m_block.language));
    addLanguage(tr("Plain"), QStringLiteral("__mirvo.plain__"), m_block.language == u"Plain Code");
    languages->addSeparator();
    for (const QString &language : CodeBlockLanguages::menuLanguages())
        addLanguage(language, language, m_block.language == language);
}

void FloatingCodeBlockView::addThemeMenu(QMenu &menu)
{
    QMenu *themes = menu.addMenu(tr("Themes"));
    const QPointer<FloatingCodeBlockView> self(this);
    const auto addPreset = [&](QMenu &into, const QString &title, CodeThemePreset preset) {
        QAction *item = into.addAction(title, &into, [self, preset] {
            if (self)
                self->withHosting(
                    [preset](CodeBlockHosting &h, const QUuid &id) { h.changeTheme(id, preset); });
        });
        item->setData(Enums::rawValue(preset));
        item->setCheckable(true);
        item->setChecked(m_block.codeTheme == preset);
    };
    for (const ThemeEntry &entry : themeEntries()) {
        if (!entry.family) {
            for (const CodeThemePreset preset : entry.presets)
                addPreset(*themes, CodeThemes::displayName(preset), preset);
            continue;
        }
        QMenu *family = themes->addMenu(QString::fromLatin1(entry.family));
        for (const CodeThemePreset preset : entry.presets)
            addPreset(*family, CodeThemes::variantName(preset), preset);
    }
    themes->addSeparator();
    const bool text = m_block.isTextBlock();
    QAction *asDefault = themes->addAction(
        text ? tr("Set as Default for New Text Blocks") : tr("Set as Default for New Code Blocks"),
        themes, [self] {
            if (self)
                self->withHosting(
                    [](CodeBlockHosting &h, const QUuid &id) { h.setThemeAsDefault(id); });
        });
    asDefault->setCheckable(true);
    const UserDefaults *defaults = m_hosting ? m_hosting->userDefaults : nullptr;
    asDefault->setChecked(CodeThemeDefaults::storedDefault(defaults, text) == m_block.codeTheme);
    themes->addAction(text ? tr("Apply to All Text Blocks in This Note")
                           : tr("Apply to All Code Blocks in This Note"),
                      themes, [self] {
                          if (self)
                              self->withHosting([](CodeBlockHosting &h, const QUuid &id) {
                                  h.applyThemeToAll(id);
                              });
                      });
}
