/*
 * Builds the menu of things that can be added to the default content. Each choosable action
 * carries a text identifier in its data, and no action is connected here, so the caller has to
 * read that data to learn what was picked. The current defaults are parsed once per call to
 * disable the kinds that have reached their limit. The menu is therefore a snapshot and has to be
 * made again after the defaults or the notes change.
 */
#include "windows/defaultnote/DefaultContentMenu.h"

#include "model/note/record/NoteRecord.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

// A kind is open while its list is shorter than this: one below the limit still allows an
// addition, exactly at the limit does not.
constexpr int limit = DefaultFloatingObjectSet::objectLimitPerKind;

QString menuText(const char *text)
{
    return QCoreApplication::translate("DefaultContentMenu", text);
}

void addEntry(QMenu &menu, const char *title, const char *identifier, bool enabled)
{
    // The title is translated for display while the identifier stays the same in every language,
    // so choices must be told apart by the data.
    QAction *action = menu.addAction(menuText(title));
    action->setData(QString::fromLatin1(identifier));
    action->setEnabled(enabled);
}

void fillShapes(QMenu &menu, bool enabled)
{
    // The macro only marks the titles for translation; the lookup happens in addEntry, and the
    // context named here must match the one in menuText.
    static constexpr std::pair<const char *, const char *> shapes[] = {
        {QT_TRANSLATE_NOOP("DefaultContentMenu", "Rectangle"), "shape:rectangle"},
        {QT_TRANSLATE_NOOP("DefaultContentMenu", "Rounded Rectangle"), "shape:roundedRectangle"},
        {QT_TRANSLATE_NOOP("DefaultContentMenu", "Ellipse"), "shape:ellipse"},
        {QT_TRANSLATE_NOOP("DefaultContentMenu", "Triangle"), "shape:triangle"},
        {QT_TRANSLATE_NOOP("DefaultContentMenu", "Diamond"), "shape:diamond"},
        {QT_TRANSLATE_NOOP("DefaultContentMenu", "Arrow"), "shape:arrow"},
    };
    for (const auto &[title, identifier] : shapes)
        addEntry(menu, title, identifier, enabled);
    menu.addSeparator();
    addEntry(menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Emoji…"), "shape:emoji", enabled);
}

// Most recently viewed first; equal dates by id text.
void fillNotes(QMenu &menu, QList<NoteRecord> notes, bool enabled)
{
    // A disabled placeholder without data, so the submenu is not blank and offers nothing to
    // choose.
    if (notes.isEmpty()) {
        menu.addAction(menuText("No Notes"))->setEnabled(false);
        return;
    }
    // The list was passed by value, so sorting leaves the caller's order alone. Two notes viewed
    // at the same moment fall back to their id text, which keeps their order the same each time
    // the menu is built.
    std::sort(notes.begin(), notes.end(), [](const NoteRecord &a, const NoteRecord &b) {
        if (a.lastViewedAt != b.lastViewedAt)
            return b.lastViewedAt < a.lastViewedAt;
        return Identifier::text(a.id) < Identifier::text(b.id);
    });
    // Built once from the whole list and then looked up by id for each entry.
    const QHash<QUuid, QString> titles = NoteRecord::displayTitlesByID(notes);
    for (const NoteRecord &note : std::as_const(notes)) {
        QAction *action = menu.addAction(titles.value(note.id));
        // Note entries carry the bare id text, unlike the fixed words of the other entries, so a
        // reader of the data must handle both forms.
        action->setData(Identifier::text(note.id));
        action->setEnabled(enabled);
    }
}

} // namespace

QMenu *DefaultContentMenu::make(const AppPreferences &preferences, const QList<NoteRecord> &notes,
                                QWidget *parent)
{
    const DefaultFloatingObjectSet set =
        DefaultFloatingObjectSet::fromJson(preferences.defaultFloatingObjects);
    // Images are counted apart because they come from their own preference and have their own
    // limit.
    const qsizetype images =
        defaultFloatingImagesFromJson(preferences.defaultFloatingImages).size();

    // A given parent deletes the menu with itself; with a null parent the caller must delete it.
    auto *menu = new QMenu(parent);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Checklist"), "checklist",
             set.checklists.size() < limit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Table"), "table",
             set.tables.size() < limit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Code Block"), "codeBlock",
             set.codeBlocks.size() < limit);
    // Counted against the code blocks list, so this entry and Code Block become disabled together.
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Text Block"), "textBlock",
             set.codeBlocks.size() < limit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Text Box"), "textBox",
             set.textBoxes.size() < limit);
    // The submenu itself stays open at the limit; its entries are disabled instead. All shapes,
    // the emoji included, share one count.
    fillShapes(*menu->addMenu(menuText("Shape")), set.shapes.size() < limit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Divider"), "divider",
             set.dividers.size() < limit);
    menu->addSeparator();
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Image…"), "image",
             images < defaultImagesLimit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "File…"), "file",
             set.fileAttachments.size() < limit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Link…"), "link",
             set.linkPreviews.size() < limit);
    // The limit is on note references already among the defaults, not on how many notes are
    // listed.
    fillNotes(*menu->addMenu(menuText("Note")), notes, set.noteReferences.size() < limit);
    addEntry(*menu, QT_TRANSLATE_NOOP("DefaultContentMenu", "Path…"), "path",
             set.folderShortcuts.size() < limit);
    return menu;
}
