/*
 * Chooses the symbol, message and optional hint for an empty section. An active search is answered
 * before the section is looked at; otherwise the section's kind decides, and kinds without wording
 * of their own share the general message at the end. The strings are marked for translation where
 * they are written and translated in emptyTextsOf when asked for.
 */
#include "library/empty/LibraryEmptyStateTexts.h"

#include "model/library/LibrarySection.h"

#include <QtCore/QCoreApplication>

namespace {

LibraryEmptyStateTexts emptyTextsOf(const char *symbol, const char *message,
                                    const char *hint = nullptr)
{
    // Translates a variable, which the extraction tool cannot read, so callers wrap their literals
    // in QT_TRANSLATE_NOOP. The context there has to match the one here, or the lookup finds
    // nothing and the source text is shown.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("LibraryEmptyState", text);
    };
    LibraryEmptyStateTexts texts{QString::fromLatin1(symbol), tr(message), std::nullopt};
    // Without a hint the optional stays empty, which tells the view to hide that row rather than
    // show a blank one.
    if (hint)
        texts.hint = tr(hint);
    return texts;
}

} // namespace

LibraryEmptyStateTexts LibraryEmptyStateTexts::forSection(const LibrarySection &section,
                                                          bool isSearching)
{
    if (isSearching)
        return emptyTextsOf("magnifyingglass",
                            QT_TRANSLATE_NOOP("LibraryEmptyState", "No notes found."),
                            QT_TRANSLATE_NOOP("LibraryEmptyState", "Try a different search."));
    using Kind = LibrarySection::Kind;
    switch (section.kind()) {
    case Kind::folder:
        return emptyTextsOf("folder",
                            QT_TRANSLATE_NOOP("LibraryEmptyState", "No notes in this folder yet."));
    case Kind::favorites:
        return emptyTextsOf(
            "star", QT_TRANSLATE_NOOP("LibraryEmptyState", "No favorite notes yet."),
            QT_TRANSLATE_NOOP("LibraryEmptyState", "Favorite a note from its right-click menu."));
    case Kind::reminders:
        return emptyTextsOf("bell",
                            QT_TRANSLATE_NOOP("LibraryEmptyState", "No notes with reminders."));
    case Kind::locked:
        return emptyTextsOf("lock", QT_TRANSLATE_NOOP("LibraryEmptyState", "No locked notes."));
    case Kind::recentlyDeleted:
        return emptyTextsOf(
            "trash", QT_TRANSLATE_NOOP("LibraryEmptyState", "Recently Deleted is empty."),
            QT_TRANSLATE_NOOP("LibraryEmptyState", "Deleted notes remain here for 30 days."));
    case Kind::unfiled:
        return emptyTextsOf(
            "doc", QT_TRANSLATE_NOOP("LibraryEmptyState", "Notes not in a folder appear here."));
    case Kind::stacks:
        return emptyTextsOf(
            "square.stack.3d.up", QT_TRANSLATE_NOOP("LibraryEmptyState", "No stacks yet."),
            QT_TRANSLATE_NOOP("LibraryEmptyState", "Stacks of notes you make appear here."));
    // Listed by name instead of under a default, so compilers that check switches over enums can
    // point out a newly added kind. These leave the switch for the general message below.
    case Kind::all:
    case Kind::recentlyEdited:
    case Kind::archived:
        break;
    }
    return emptyTextsOf("note.text", QT_TRANSLATE_NOOP("LibraryEmptyState", "No notes yet."));
}
