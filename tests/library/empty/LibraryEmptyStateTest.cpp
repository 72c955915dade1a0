/*
 * Checks the placeholder for a section without notes and the pane that stands for archived notes:
 * their texts, symbols and buttons. Child widgets are found by object name, so changing such a
 * name in the widgets means changing it here. A search takes precedence over the section's own
 * symbol, emoji and accent, and the buttons run the callbacks that the tests pass in.
 */
#include "library/empty/LibraryArchivedPane.h"
#include "library/empty/LibraryEmptyState.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Null when no label of that name exists below the given widget.
QLabel *emptyStateLabel(const QWidget &state, const char *name)
{
    return state.findChild<QLabel *>(QString::fromLatin1(name));
}

QPushButton *emptyStateButton(const QWidget &state, const char *name)
{
    return state.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

TEST(LibraryEmptyState, ASearchInFavoritesShowsTheSearchTextsAndNoButton)
{
    LibraryEmptyState state;
    // In order: the section, whether a search is on, the New Note action, the accent and the
    // emoji.
    state.setInputs({LibrarySection::Kind::favorites, true, {}, QColor(Qt::red), {}});
    // isVisible() is false for a child whose window isn't shown, so the visibility checks need
    // this.
    state.show();

    EXPECT_EQ(state.shownSymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_NE(state.symbolColor(), QColor(Qt::red)) << "the accent never tints the search";
    EXPECT_FALSE(emptyStateLabel(state, "emptyStateHeader")->pixmap().isNull());
    EXPECT_EQ(emptyStateLabel(state, "emptyStateMessage")->text(),
              QStringLiteral("No notes found."));
    QLabel *hint = emptyStateLabel(state, "emptyStateHint");
    EXPECT_EQ(hint->text(), QStringLiteral("Try a different search."));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(emptyStateButton(state, "emptyStateNewNote")->isVisible());
}

// One widget takes three sets of inputs in turn, so each step also checks that nothing stays from
// the step before: emoji as text, then the search symbol as a pixmap, then the folder symbol in
// its accent.
TEST(LibraryEmptyState, EmojiAndAccentGiveWayToTheSearch)
{
    const LibrarySection folder = LibrarySection::folder(QUuid::createUuid());
    LibraryEmptyState state;
    state.show();
    QLabel *header = emptyStateLabel(state, "emptyStateHeader");

    state.setInputs({folder, false, {}, {}, QStringLiteral("🌵")});
    EXPECT_EQ(header->text(), QStringLiteral("🌵"));
    EXPECT_TRUE(state.shownSymbol().isEmpty());
    EXPECT_FALSE(emptyStateLabel(state, "emptyStateHint")->isVisible()) << "folders have no hint";

    state.setInputs({folder, true, {}, {}, QStringLiteral("🌵")});
    EXPECT_EQ(state.shownSymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_FALSE(header->pixmap().isNull()) << "the symbol replaces the emoji";

    state.setInputs({folder, false, {}, QColor(Qt::darkGreen), {}});
    EXPECT_EQ(state.shownSymbol(), QStringLiteral("folder"));
    EXPECT_EQ(state.symbolColor(), QColor(Qt::darkGreen));
}

TEST(LibraryEmptyState, TheNewNoteButtonRunsTheActionGiven)
{
    int created = 0;
    LibraryEmptyState state;
    state.setInputs({LibrarySection::Kind::all, false, [&created] { ++created; }, {}, {}});
    state.show();

    QPushButton *button = emptyStateButton(state, "emptyStateNewNote");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("New Note"));
    // click() runs the action before it returns, so the count can be read at once.
    button->click();
    EXPECT_EQ(created, 1);
}

// The names are listed by hand. A symbol newly used by the empty state has to be added here to be
// checked.
TEST(LibraryEmptyState, EverySymbolItNamesIsDrawn)
{
    for (const char *name : {"magnifyingglass", "folder", "note.text", "star", "bell", "lock",
                             "trash", "doc", "archivebox", "plus"})
        EXPECT_TRUE(SymbolRegistry::contains(QString::fromLatin1(name))) << name;
}

TEST(LibraryArchivedPane, SaysWhereArchivedNotesAreAndOffersTheirFolder)
{
    int shown = 0;
    LibraryArchivedPane pane([&shown] { ++shown; });
    pane.show();

    // The sentences are looked up by content among the texts of all labels, so neither the labels'
    // names nor their order matter.
    QStringList texts;
    for (const QLabel *label : pane.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Archived notes stay out of the way but remain available.")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Archiving saves a note as a text file and removes it from Mirvo.")));
    EXPECT_FALSE(pane.findChild<QLabel *>(QStringLiteral("archivedPaneSymbol"))->pixmap().isNull());

    QPushButton *button = emptyStateButton(pane, "showArchiveFiles");
    // Stops the test here if there is no such button, since the next lines dereference it.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Show Archive Files"));
    button->click();
    EXPECT_EQ(shown, 1);
}
