/*
 * Checks that a request to focus a saved stack clears the search and shows the Stacks section
 * while select mode stays, and that a request without a stack id changes nothing.
 */
#include "LibraryViewFixture.h"

using SectionKind = LibrarySection::Kind;

namespace {

class LibraryViewChangesTest : public LibraryViewFixture
{};

TEST_F(LibraryViewChangesTest, ASavedStackRequestEndsTheSearchAndShowsStacksWithoutASwitch)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    makeView(LibrarySection::folder(folder.id));
    view->setSelectMode(true);
    view->setSearch(QStringLiteral("budget"));

    // Made after the search and select mode are set, so that a count of 0 speaks for the dropped
    // request alone.
    QSignalSpy changed(view.get(), &LibraryView::changed);
    view->savedStackFocusRequested(std::nullopt);
    EXPECT_EQ(changed.count(), 0) << "a request without a stack is dropped";
    EXPECT_EQ(view->state().search, QStringLiteral("budget"));

    view->savedStackFocusRequested(QUuid::createUuid());
    EXPECT_TRUE(view->state().search.isEmpty());
    EXPECT_EQ(view->state().section.kind(), SectionKind::stacks);
    EXPECT_TRUE(view->state().selectMode) << "written as it is: select mode stays";

    // Already on Stacks: only a search typed since goes.
    view->setSearch(QStringLiteral("trip"));
    view->savedStackFocusRequested(QUuid::createUuid());
    EXPECT_TRUE(view->state().search.isEmpty());
    EXPECT_EQ(view->state().section.kind(), SectionKind::stacks);
}

} // namespace
