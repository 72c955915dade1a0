#include "WindowsFixture.h"
#include "model/previews/NotePreview.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/StackServices.h"

namespace {

// Stacks that only note each question to make one.
class CreateStackQuestions final : public StackServices
{
public:
    explicit CreateStackQuestions(QList<QList<QUuid>> &asked) : m_asked(asked) {}
    void confirmCreateStack(const QList<QUuid> &noteIDs) override { m_asked.append(noteIDs); }

private:
    QList<QList<QUuid>> &m_asked;
};

class NoteWindowManagerLibraryCardsTest : public WindowsFixture
{};

TEST_F(NoteWindowManagerLibraryCardsTest, CardPreviewsHoldTheBodyEvenWithoutAStoredPreview)
{
    const NoteRecord never =
        note(QStringLiteral("Pack the bags\nand the maps"), Rect(40, 40, 330, 480), false);
    seedNotes({never});
    LibraryServices &library = startManager();
    ASSERT_FALSE(stored(never.id).previewBodyText) << "no stored preview to fall back on";

    const QHash<QUuid, NotePreview> previews = library.libraryNotePreviews({stored(never.id)});
    ASSERT_TRUE(previews.contains(never.id));
    EXPECT_TRUE(previews.value(never.id).bodyPreview.contains(QStringLiteral("and the maps")))
        << previews.value(never.id).bodyPreview.toStdString();
}

TEST_F(NoteWindowManagerLibraryCardsTest, TheFirstStackRequestOfTheLibraryIsAskedToo)
{
    QList<QList<QUuid>> asked;
    adjustShell = [&asked](NoteWindowManager::Shell &shell) {
        shell.makeStackController = [&asked](NoteWindowManager &) {
            return std::make_unique<CreateStackQuestions>(asked);
        };
    };
    // Not launched: nothing has made the stack controller yet.
    LibraryServices &library = startManager(false);
    const QList<QUuid> notes{QUuid::createUuid(), QUuid::createUuid()};
    library.libraryConfirmCreateStack(notes);
    EXPECT_EQ(asked, QList<QList<QUuid>>{notes});
}

} // namespace
