#pragma once

#include <QtCore/QtGlobal>
#include <functional>

class FloatingFootnotes;
class FloatingObjectHost;
class FloatingSelection;
class LinkOpener;
struct NoteRecord;

// What the kinds' fixtures set on a note's object host, out of line so that they need not
// include it: footnotes that stand in for the note's own (none gives them back), the opener of
// files and folders a note window would lend, and a note the fixture keeps that takes every
// record change, as the editor bridge would hand it on, with a step run after each change.
void standInFootnotes(FloatingObjectHost &host, FloatingFootnotes *footnotes);
void standInLinkOpener(FloatingObjectHost &host, LinkOpener *opener);
void sendRecordChangesTo(FloatingObjectHost &host, NoteRecord &note,
                         std::function<void()> changed = {});
// Answers the question before deleting objects that carry a footnote or a reminder as the
// warning dialog would: with `confirm` as it is when asked, adding the number of objects asked
// about to `asked`.
void answerDeletionQuestions(FloatingSelection &selection, const bool &confirm, qsizetype &asked);
