#include "objects/code/FloatingCodeBlockView.h"

#include "objects/code/CodeBlockHosting.h"

#include <QtWidgets/QMenu>

namespace {

// The languages the menu offers besides detection and plain code.
const char *const codeMenuLanguages[] = {"Swift", "Python", "JavaScript", "TypeScript", "C",
                                         "C++",   "Go",     "Rust",       "Java",       "Kotlin",
                                         "Shell", "SQL",    "JSON",       "HTML",       "CSS"};

// "catppuccin-latte" reads "Catppuccin Latte".
QString codeThemeName(CodeThemePreset preset)
{
    QStringList words = Enums::rawValue(preset).split(u'-');
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

} // namespace

void FloatingCodeBlockView::addLookMenus(QMenu &menu)
{
    const QPointer<FloatingCodeBlockView> self(this);
    const auto run = [self](auto operation) {
        return [self, operation] {
            if (self)
                self->withHosting(operation);
        };
    };
    if (!m_block.isTextBlock()) {
        QMenu *languages = menu.addMenu(tr("Language"));
        const auto addLanguage = [&](const QString &title, const QString &identifier,
                                     bool checked) {
            QAction *item = languages->addAction(
                title, languages, run([identifier](CodeBlockHosting &h, const QUuid &id) {
                    h.changeLanguage(id, identifier);
                }));
            item->setCheckable(true);
            item->setChecked(checked);
        };
        addLanguage(tr("Detect Automatically"), QStringLiteral("__mirvo.auto__"),
                    !m_block.language);
        addLanguage(tr("Plain Code"), QStringLiteral("__mirvo.plain__"),
                    m_block.language == u"Plain Code");
        languages->addSeparator();
        for (const char *language : codeMenuLanguages) {
            const QString name = QString::fromLatin1(language);
            addLanguage(name, name, m_block.language == name);
        }
    }
    QMenu *themes = menu.addMenu(tr("Theme"));
    for (const CodeThemePreset preset : Enums::allCases<CodeThemePreset>()) {
        QAction *item = themes->addAction(
            codeThemeName(preset), themes,
            run([preset](CodeBlockHosting &h, const QUuid &id) { h.changeTheme(id, preset); }));
        item->setCheckable(true);
        item->setChecked(m_block.codeTheme == preset);
    }
    const bool text = m_block.isTextBlock();
    menu.addAction(text ? tr("Apply Theme to All Text Blocks")
                        : tr("Apply Theme to All Code Blocks"),
                   &menu, run([](CodeBlockHosting &h, const QUuid &id) { h.applyThemeToAll(id); }));
    menu.addAction(text ? tr("Use Theme for New Text Blocks") : tr("Use Theme for New Code Blocks"),
                   &menu,
                   run([](CodeBlockHosting &h, const QUuid &id) { h.setThemeAsDefault(id); }));
}

std::unique_ptr<QMenu> FloatingCodeBlockView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    const QPointer<FloatingCodeBlockView> self(this);
    const auto add = [&](const QString &title, auto operation) {
        return menu->addAction(title, menu.get(), [self, operation] {
            if (self)
                self->withHosting(operation);
        });
    };
    add(tr("Edit…"), [](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
    add(tr("Copy"), [](CodeBlockHosting &h, const QUuid &id) { h.copy(id); });
    menu->addSeparator();
    addLookMenus(*menu);
    menu->addSeparator();
    if (m_block.footnoteID)
        add(tr("Remove Footnote"),
            [](CodeBlockHosting &h, const QUuid &id) { h.removeFootnote(id); });
    else
        add(tr("Add Footnote"), [](CodeBlockHosting &h, const QUuid &id) { h.addFootnote(id); });
    if (m_block.caption && !m_block.caption->isEmpty())
        add(tr("Remove Caption"),
            [](CodeBlockHosting &h, const QUuid &id) { h.setCaption(id, std::nullopt); });
    else
        add(tr("Add Caption"),
            [](CodeBlockHosting &h, const QUuid &id) { h.setCaption(id, tr("Caption")); });
    QAction *outline =
        add(tr("Outline"), [](CodeBlockHosting &h, const QUuid &id) { h.toggleOutline(id); });
    outline->setCheckable(true);
    outline->setChecked(m_block.isOutlined);
    add(tr("Fit to Content"), [](CodeBlockHosting &h, const QUuid &id) { h.fitToContent(id); });
    menu->addSeparator();
    add(tr("Bring to Front"), [](CodeBlockHosting &h, const QUuid &id) { h.bringToFront(id); });
    add(tr("Send to Back"), [](CodeBlockHosting &h, const QUuid &id) { h.sendToBack(id); });
    add(tr("Duplicate"), [](CodeBlockHosting &h, const QUuid &id) { h.duplicate(id); });
    menu->addSeparator();
    add(tr("Delete"), [](CodeBlockHosting &h, const QUuid &id) { h.deleteBlock(id); });
    return menu;
}
