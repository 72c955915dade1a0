/*
 * Builds the context menu of one block and carries out its copy and default-theme commands. The
 * actions hold the block's id and a guarded pointer to the controller, not the block itself, and
 * look the block up again when chosen. Label and language choices are fixed while the menu is
 * built, whereas the commands work on the block as it is at that later moment.
 */
#include "objects/code/CodeBlockController.h"

#include "objects/code/CodeBlockClipboard.h"
#include "objects/code/CodeBlockHostingReach.h"
#include "objects/code/CodeBlockMenus.h"
#include "objects/code/CodeThemeDefaults.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

QMenu *CodeBlockController::contextMenu(const QUuid &id, QWidget *parent)
{
    // This pointer serves only while the menu is built; no action captures it.
    const CodeSnippet *block = find(id);
    // An unknown id gives no menu, so callers must check for null.
    if (!block)
        return nullptr;
    auto *menu = new QMenu(parent);
    // Becomes null when the controller is destroyed, which is why self is tested before find is
    // called on it.
    const QPointer<CodeBlockController> self(this);
    // The block may be gone by the time an item is chosen.
    const auto on = [self, id](auto operation) {
        // Captures by value, because on and its argument are gone by the time the action runs.
        return [self, id, operation] {
            if (self && self->find(id))
                operation(*self);
        };
    };
    const bool text = block->isTextBlock();
    // With the menu as context object, the connection ends when the menu is destroyed.
    menu->addAction(text ? tr("Edit Text…") : tr("Edit Code…"), menu,
                    on([id](CodeBlockController &c) { c.openEditor(id); }));
    menu->addSeparator();
    menu->addAction(tr("Copy"), menu, on([id](CodeBlockController &c) { c.copyCode(id); }));
    menu->addSeparator();
    if (!text)
        CodeBlockMenus::addLanguageMenu(*menu, block->language, [self, id](const QString &token) {
            // This callback receives a token, which the wrapper from on can't pass along, so it
            // repeats the same check.
            if (!self || !self->find(id))
                return;
            // Automatic detection is stored as no language at all, plain code as a named one, and
            // other tokens as they come.
            if (token == QLatin1StringView(CodeBlockMenus::autoDetectToken))
                self->setLanguage(id, std::nullopt);
            else if (token == QLatin1StringView(CodeBlockMenus::plainToken))
                self->setLanguage(id, QStringLiteral("Plain Code"));
            else
                self->setLanguage(id, token);
        });
    const UserDefaults *defaults = codeBlockUserDefaults(m_host);
    CodeBlockMenus::addThemeMenu(
        *menu, block->codeTheme, text, CodeThemeDefaults::storedDefault(defaults, text),
        {.choose =
             [self, id](CodeThemePreset preset) {
                 if (self && self->find(id))
                     self->setCodeTheme(id, preset);
             },
         .setAsDefault = on([id](CodeBlockController &c) { c.setThemeAsDefault(id); }),
         .applyToAll = on([id, text](CodeBlockController &c) {
             // Reads the theme at the moment of choosing, so a change made since the menu opened
             // counts. The wrapper has just found the block, so find isn't null here.
             const CodeThemePreset preset = c.find(id)->codeTheme;
             // When the call through the host reports false, this controller applies the theme to
             // the blocks of that kind itself.
             if (!applyThemeToAllBlocks(c.m_host, text, preset))
                 c.applyThemeToKind(text, preset);
         })});
    menu->addAction(tr("Convert to Plain Text"), menu,
                    on([id](CodeBlockController &c) { c.convertToPlainText(id); }));
    menu->addSeparator();
    menu->addAction(text ? tr("Delete Text Block") : tr("Delete Code Block"), menu,
                    on([id](CodeBlockController &c) { c.deleteCodeBlock(id); }));
    return menu;
}

void CodeBlockController::copyCode(const QUuid &id) const
{
    if (const CodeSnippet *block = find(id))
        CodeBlockClipboard::copyCode(block->code, m_theme);
}

void CodeBlockController::setThemeAsDefault(const QUuid &id)
{
    const CodeSnippet *block = find(id);
    // Text and code blocks have separate defaults; the block's kind picks which one is set.
    if (block)
        CodeThemeDefaults::setDefault(codeBlockUserDefaults(m_host), block->isTextBlock(),
                                      block->codeTheme);
}
