/*
 * Checks when isEmptyNote may call a note empty. It is given the default image templates and
 * overlooks an image that names one of them as its source and still matches it. Other images,
 * visible text and kept state such as a lock or a folder make the note count as used. The tests
 * start from an empty note and change one thing at a time.
 */
#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

namespace {

FloatingImage defaultTemplate()
{
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.fileExtension = QStringLiteral("png");
    image.naturalWidth = 200;
    image.naturalHeight = 100;
    image.x = 20;
    image.y = 30;
    return image;
}

// The copy has an identifier of its own and refers to the template through
// defaultTemplateSourceID, so a comparison of the two has to leave the identifier out.
FloatingImage copyOf(const FloatingImage &source)
{
    FloatingImage image = source;
    image.id = QUuid::createUuid();
    image.defaultTemplateSourceID = source.id;
    return image;
}

} // namespace

TEST(NoteEmptinessTest, UntouchedDefaultImagesAndBlankTextLeaveANoteEmpty)
{
    const FloatingImage source = defaultTemplate();
    NoteRecord note;
    note.title = QStringLiteral("Untitled 3");
    note.text = QStringLiteral(" \t\n\u2029");
    note.floatingImages = {copyOf(source)};
    EXPECT_TRUE(note.isEmptyNote({source}));
    // With no templates every image is content.
    EXPECT_FALSE(note.isEmptyNote({}));

    // The first five edits change the image itself. The last two break its link to the template,
    // by removing it or by naming one that isn't in the list.
    const std::function<void(FloatingImage &)> edits[] = {
        [](FloatingImage &image) { image.x += 1; },
        [](FloatingImage &image) { image.widthPoints = 90; },
        [](FloatingImage &image) { image.rotation = 15; },
        [](FloatingImage &image) { image.caption = QStringLiteral("dog"); },
        [](FloatingImage &image) { image.footnoteID = QUuid::createUuid(); },
        [](FloatingImage &image) { image.defaultTemplateSourceID.reset(); },
        [](FloatingImage &image) { image.defaultTemplateSourceID = QUuid::createUuid(); },
    };
    for (const auto &edit : edits) {
        NoteRecord edited = note;
        edit(edited.floatingImages.first());
        EXPECT_FALSE(edited.isEmptyNote({source}));
    }
}

TEST(NoteEmptinessTest, KeptStateAndContentMakeANoteNotEmpty)
{
    const std::function<void(NoteRecord &)> keepers[] = {
        [](NoteRecord &note) { note.isLocked = true; },
        [](NoteRecord &note) { note.isPinned = true; },
        [](NoteRecord &note) { note.folderIDs = {QUuid::createUuid()}; },
        [](NoteRecord &note) {
            NoteReminder disabled;
            disabled.isEnabled = false;
            note.reminders = {disabled};
        },
        [](NoteRecord &note) { note.text = QStringLiteral("\uFFFC"); },
        [](NoteRecord &note) { note.inlineKeywords = {InlineKeyword{}}; },
    };
    for (const auto &keep : keepers) {
        NoteRecord note;
        ASSERT_TRUE(note.isEmptyNote({}));
        keep(note);
        EXPECT_FALSE(note.isEmptyNote({}));
    }
}
