/*
 * Checks the payloads that describe the ghost image of a dragged folder or category row. A payload
 * is worked out on request from the folder or category key, the frames recorded beforehand and the
 * host's current appearance. Missing frames or an unsuitable key give an empty optional, so the
 * tests vary one input at a time.
 */
#include "SidebarTestHost.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/drag/SidebarGhostPayloads.h"

using namespace SidebarGhostPayloads;

class SidebarGhostPayloadsTest : public ::testing::Test
{
protected:
    SidebarTestHost host;
    // Needs the host to be built already, so it is declared after it. The folder then exists
    // before SetUp() uses its id as the key for a frame.
    NoteFolder folder = host.addFolder("Work");

    void SetUp() override
    {
        host.cardDrag().setSidebarFrame(Rect(20, 40, 280, 600));
        host.cardDrag().setFolderFrames(
            {{LibrarySection::folder(folder.id), Rect(28, 300, 264, 30)}});
    }
};

TEST_F(SidebarGhostPayloadsTest, FolderPayloadSitsOverItsRowRelativeToTheSidebar)
{
    const std::optional<FolderDragGhostPayload> payload = folderGhostPayload(host, folder);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->name, "Work");
    EXPECT_EQ(payload->symbol, "folder.fill");
    EXPECT_EQ(payload->emoji, std::nullopt);
    // The row's corner minus the sidebar's: 28 - 20 = 8 and 300 - 40 = 260.
    EXPECT_EQ(payload->origin, Point(8, 260));
    EXPECT_EQ(payload->size, Size(264, 30));
    EXPECT_EQ(payload->tint,
              SidebarColors::schemeTint(LibrarySection::folder(folder.id), host.store(), false));
    host.dark = true;
    EXPECT_EQ(folderGhostPayload(host, folder)->tint,
              SidebarColors::schemeTint(LibrarySection::folder(folder.id), host.store(), true));
}

TEST_F(SidebarGhostPayloadsTest, NamesAndEmojiAsTheRowShowsThem)
{
    struct Case
    {
        QString name;
        std::optional<QString> glyph;
        QString shownName;
        std::optional<QString> shownEmoji;
    };
    // An empty name gets a placeholder, but spaces round a real name stay. A glyph of nothing but
    // spaces counts as no emoji, and of two emoji the first is used, without the spaces round it.
    const Case cases[] = {
        {"", std::nullopt, "Untitled Folder", std::nullopt},
        {" Spaced ", QString("  "), " Spaced ", std::nullopt},
        {"Fun", QString(" 😀😃 "), "Fun", QString("😀")},
    };
    for (const Case &c : cases) {
        NoteFolder shown = folder;
        shown.name = c.name;
        shown.glyphEmoji = c.glyph;
        const std::optional<FolderDragGhostPayload> payload = folderGhostPayload(host, shown);
        ASSERT_TRUE(payload);
        EXPECT_EQ(payload->name, c.shownName);
        EXPECT_EQ(payload->emoji, c.shownEmoji) << c.name.toStdString();
    }
}

TEST_F(SidebarGhostPayloadsTest, NoGhostWithoutTheFramesOrForRecentlyDeleted)
{
    // An empty rectangle stands for a sidebar frame that is not known yet.
    host.cardDrag().setSidebarFrame(Rect());
    EXPECT_FALSE(folderGhostPayload(host, folder));
    host.cardDrag().setSidebarFrame(Rect(20, 40, 280, 600));
    host.cardDrag().setFolderFrames({});
    EXPECT_FALSE(folderGhostPayload(host, folder));

    SidebarState &state = host.sidebarState();
    EXPECT_FALSE(categoryGhostPayload(host, "all"));
    state.categoryFrames.insert("all", Rect(28, 60, 264, 30));
    state.categoryFrames.insert("deleted", Rect(28, 240, 264, 30));
    // This key and "deleted" get frames as well, so their missing ghosts come from the keys
    // themselves and not from a missing frame.
    state.categoryFrames.insert("nonsense", Rect(28, 270, 264, 30));
    ASSERT_TRUE(categoryGhostPayload(host, "all"));
    EXPECT_EQ(categoryGhostPayload(host, "all")->origin, Point(8, 20));
    EXPECT_EQ(categoryGhostPayload(host, "all")->name, "All Notes");
    EXPECT_FALSE(categoryGhostPayload(host, "deleted"));
    EXPECT_FALSE(categoryGhostPayload(host, "nonsense"));
}
