/*
 * Checks the text that a note offers to search. The note gathers the pieces of its body and
 * objects in a fixed order, one per line, and leaves out blank ones. The caller may pass a body
 * text to use instead of the stored one, and a flag decides whether the pieces that belong to the
 * body are included. Joining, tables and mind maps are also checked alone, since their rules on
 * white space differ.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/SearchText.h"

using namespace NoteTesting;

namespace {

// A note with one object of each searchable kind, each holding its kind's name.
NoteRecord searchableNote()
{
    // The divider, the clicker and the shortcut with an empty name are there to show that they add
    // nothing. So is the second checklist item, which holds a single space. The spaces and line
    // break around the body must be trimmed away.
    NoteRecord note = read(R"({
      "text": "  body \n",
      "codeBlocks": [{"id": "00000000-0000-0000-0000-000000000001", "language": "swift", "code": "inlineCode"}],
      "floatingCodeBlocks": [{"id": "00000000-0000-0000-0000-000000000002", "title": "blockTitle", "language": "python", "code": "blockCode", "caption": "blockCaption"}],
      "floatingImages": [{"id": "00000000-0000-0000-0000-000000000003", "fileExtension": "png", "caption": "imageCaption", "recognizedText": "imageText"}],
      "fileAttachments": [{"id": "00000000-0000-0000-0000-000000000004", "fileExtension": "pdf", "filename": "chip.pdf"}],
      "floatingFileAttachments": [{"id": "00000000-0000-0000-0000-000000000005", "fileExtension": "zip", "filename": "card.zip"}],
      "floatingVideos": [{"id": "00000000-0000-0000-0000-000000000006", "fileExtension": "mov", "filename": "clip.mov", "caption": "clipCaption", "transcript": "clipTranscript"}],
      "floatingTextBoxes": [{"id": "00000000-0000-0000-0000-000000000007", "title": "boxTitle", "text": "boxText"}],
      "floatingShapes": [{"id": "00000000-0000-0000-0000-000000000008", "text": "shapeText"}],
      "floatingDividers": [{"id": "00000000-0000-0000-0000-000000000009"}],
      "floatingClickers": [{"id": "00000000-0000-0000-0000-000000000010"}],
      "floatingShortcuts": [{"id": "00000000-0000-0000-0000-000000000011", "name": ""}],
      "floatingChecklists": [{"id": "00000000-0000-0000-0000-000000000012", "title": "listTitle",
          "items": [{"id": "00000000-0000-0000-0000-000000000013", "text": "first"},
                    {"id": "00000000-0000-0000-0000-000000000014", "text": " "}]}],
      "inlineFootnotes": [{"id": "00000000-0000-0000-0000-000000000015", "text": "footnote", "addedAt": 0}],
      "liveCalcs": [{"id": "00000000-0000-0000-0000-000000000016", "expression": "2+2", "snapshot": "4"}],
      "reminders": [{"id": "00000000-0000-0000-0000-000000000017", "inlineSourceText": "tomorrow"}]
    })");
    return note;
}

} // namespace

TEST(NoteSearchTextTest, PiecesInOrder)
{
    const NoteRecord note = searchableNote();
    // With no body passed, the stored one is used. The order follows the kinds of object and not
    // the JSON: the footnote comes before the checklist here, and the inline code block comes
    // straight after the body.
    EXPECT_EQ(
        note.searchableTexts(std::nullopt, true),
        QStringLiteral("body\nswift\ninlineCode\nblockTitle\npython\nblockCode\nblockCaption\n"
                       "imageCaption\nimageText\nchip.pdf\ncard.zip\nclip.mov\nclipCaption\n"
                       "clipTranscript\nboxTitle\nboxText\nshapeText\nfootnote\n"
                       "listTitle\nfirst\n2+2\n4\ntomorrow"));
    // With the flag off, the inline code block, the attachment chip, the footnote, the calculation
    // and the reminder drop out, while the floating objects stay. The language swift goes with its
    // inline block, but python stays with the floating one.
    EXPECT_EQ(note.searchableTexts(QStringLiteral("other"), false),
              QStringLiteral("other\nblockTitle\npython\nblockCode\nblockCaption\nimageCaption\n"
                             "imageText\ncard.zip\nclip.mov\nclipCaption\nclipTranscript\n"
                             "boxTitle\nboxText\nshapeText\nlistTitle\nfirst"));
    // An empty body text replaces the stored one.
    EXPECT_FALSE(note.searchableTexts(QString(), false).contains(QStringLiteral("body")));
}

TEST(NoteSearchTextTest, LockedAndEmptyNotes)
{
    // A locked note gives nothing, even when the caller hands over a body text and asks for every
    // piece.
    NoteRecord locked = searchableNote();
    locked.isLocked = true;
    EXPECT_EQ(locked.searchableTexts(QStringLiteral("given"), true), QString());
    EXPECT_EQ(NoteRecord().searchableTexts(std::nullopt, true), QString());
}

TEST(NoteSearchTextTest, JoiningAndObjectTexts)
{
    // Each piece is trimmed at its ends, and missing or blank ones leave no empty line. A line
    // break inside a piece is kept, so three lines come out of two usable pieces.
    EXPECT_EQ(joinedSearchText({QStringLiteral(" a "), std::nullopt, QStringLiteral("\n"),
                                QStringLiteral("b\nc")}),
              QStringLiteral("a\nb\nc"));
    EXPECT_EQ(joinedSearchText({}), QString());

    const FloatingTable table = decoded<FloatingTable>(object(R"({
        "id": "00000000-0000-0000-0000-000000000001", "title": "Budget",
        "columns": [{"id": "00000000-0000-0000-0000-000000000002", "title": "Item"},
                    {"id": "00000000-0000-0000-0000-000000000003", "title": ""},
                    {"id": "00000000-0000-0000-0000-000000000004", "title": "Cost"}],
        "rows": [{"id": "00000000-0000-0000-0000-000000000005", "cells": [{"rawValue": "Tea"}, {"rawValue": " 3 "}]},
                 {"id": "00000000-0000-0000-0000-000000000006", "cells": [{"rawValue": ""}]}]})"));
    // Blank column titles are skipped, which gives Item Cost. Cells are joined by one space
    // without trimming, so Tea and a 3 with spaces around it yield two spaces between them. The
    // row whose only cell is empty adds no line.
    EXPECT_EQ(tableSearchText(table), QStringLiteral("Budget\nItem Cost\nTea  3 "));

    FloatingMindMap map;
    map.title = QStringLiteral("Plan");
    map.nodes = {MindMapNode{}, MindMapNode{}};
    map.nodes[0].text = QStringLiteral(" root ");
    // The node without text is skipped, and the text of the other keeps its outer spaces.
    EXPECT_EQ(map.searchTexts(), QStringLiteral("Plan\n root "));
}
