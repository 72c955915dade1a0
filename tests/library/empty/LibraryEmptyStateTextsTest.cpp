/*
 * Checks what an empty library list says for a section, with and without a search running. A table
 * of cases goes through LibraryEmptyStateTexts::forSection, and each result is compared as a whole
 * value, so a wrong symbol, message or hint fails the same expectation.
 */
#include "library/empty/LibraryEmptyStateTexts.h"
#include "model/library/LibrarySection.h"

#include <gtest/gtest.h>

namespace {

using Kind = LibrarySection::Kind;

struct EmptyTextsCase
{
    LibrarySection section;
    bool searching;
    const char *symbol;
    const char *message;
    const char *hint; // null: no hint
};

// The rows share one expectation, so the kind's number and the search flag are what tell a failing
// row from the others.
QString emptyTextsCaseName(const EmptyTextsCase &c)
{
    return QStringLiteral("kind %1, searching %2").arg(int(c.section.kind())).arg(c.searching);
}

} // namespace

TEST(LibraryEmptyStateTexts, EachSectionAndTheSearchSayTheirOwn)
{
    // A random identifier will do: the texts depend on the section being a folder, not on which
    // folder it is.
    const LibrarySection folder = LibrarySection::folder(QUuid::createUuid());
    // The three searching rows use different sections but expect the same texts, which shows that
    // a search takes precedence over the section. Recently edited and archived expect the same
    // texts as all notes.
    const EmptyTextsCase cases[] = {
        {Kind::favorites, true, "magnifyingglass", "No notes found.", "Try a different search."},
        {Kind::recentlyDeleted, true, "magnifyingglass", "No notes found.",
         "Try a different search."},
        {folder, true, "magnifyingglass", "No notes found.", "Try a different search."},
        {Kind::recentlyDeleted, false, "trash", "Recently Deleted is empty.",
         "Deleted notes remain here for 30 days."},
        {Kind::favorites, false, "star", "No favorite notes yet.",
         "Favorite a note from its right-click menu."},
        {folder, false, "folder", "No notes in this folder yet.", nullptr},
        {Kind::reminders, false, "bell", "No notes with reminders.", nullptr},
        {Kind::locked, false, "lock", "No locked notes.", nullptr},
        {Kind::unfiled, false, "doc", "Notes not in a folder appear here.", nullptr},
        {Kind::all, false, "note.text", "No notes yet.", nullptr},
        {Kind::stacks, false, "square.stack.3d.up", "No stacks yet.",
         "Stacks of notes you make appear here."},
        {Kind::recentlyEdited, false, "note.text", "No notes yet.", nullptr},
        {Kind::archived, false, "note.text", "No notes yet.", nullptr},
    };
    for (const EmptyTextsCase &c : cases) {
        const LibraryEmptyStateTexts texts =
            LibraryEmptyStateTexts::forSection(c.section, c.searching);
        // A null hint becomes nullopt, not an empty string, so a section without a hint must
        // return no hint at all to match.
        const auto hint = c.hint ? std::optional(QString::fromUtf8(c.hint)) : std::nullopt;
        EXPECT_EQ(texts, (LibraryEmptyStateTexts{QString::fromLatin1(c.symbol),
                                                 QString::fromUtf8(c.message), hint}))
            << emptyTextsCaseName(c).toStdString();
    }
}
