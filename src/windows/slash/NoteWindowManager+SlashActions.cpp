/*
 * Turns a chosen insert command into a call on the feature that carries it out. The type held in
 * the action's variant picks a lambda, which either calls the feature directly or hands over to a
 * second switch, for buttons or for verbs. The anchor goes only to the quick actions and to the
 * verbs that show a picker or a menu. No result comes back, so a caller cannot tell whether a
 * command had any effect.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/insert/InsertCommandAction.h"
#include "model/tables/FloatingTableTemplate.h"
#include "store/NoteStore.h"
#include "windows/insert/NoteInserts.h"
#include "windows/services/StackServices.h"
#include "windows/sharing/NoteSharing.h"

namespace {

// Joins several lambdas into one visitor by inheriting from each of them. The using declaration is
// needed because call operators found in different bases would otherwise be ambiguous instead of
// overloading one another.
template<class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};

// The character after the bullet is a no-break space, which keeps the marker on one line with the
// first word. Text holding a bullet and an ordinary space does not compare equal to this.
const QString bulletMarker = QStringLiteral("\u2022\u00A0");
const QString numberedMarker = QStringLiteral("1. ");

} // namespace

// The note is not looked up here; each callee receives the bare ID and has to cope with a note
// that is gone. A type added to the action's variant needs its own lambda below, as std::visit
// requires a visitor that accepts every alternative.
void NoteWindowManager::performSlashAction(const InsertCommandAction &action, const QUuid &noteID,
                                           const Rect &anchor)
{
    using Verb = InsertCommandAction::Verb;
    std::visit(Overloaded{
                   [&](InsertButtonID button) { performInsertButton(button, noteID); },
                   [&](FloatingShapeKind kind) { noteInserts().insertShape(noteID, kind); },
                   [&](FloatingTableTemplate table) { noteInserts().insertTable(noteID, table); },
                   [&](NoteWindowBehavior behavior) { toggleWindowBehavior(behavior, noteID); },
                   [&](NoteQuickAction quick) { performNoteQuickAction(quick, noteID, anchor); },
                   [&](Verb verb) {
                       // The calculation templates follow the switch as it is at this moment.
                       const bool smartCalc = m_store.preferences().smartCalcEnabled;
                       // There is no default case, so a verb added without a case here would do
                       // nothing when chosen, though compilers that check enum switches can warn
                       // about it.
                       switch (verb) {
                       case Verb::checklist:
                           noteInserts().insertChecklist(noteID);
                           break;
                       case Verb::smartCalcTemplate:
                           // A row chosen after the preference was turned off inserts nothing,
                           // even if it was enabled when the menu was built.
                           if (smartCalc)
                               noteInserts().insertSmartCalc(noteID);
                           break;
                       case Verb::timeTemplate:
                           if (smartCalc)
                               noteInserts().insertTimeList(noteID);
                           break;
                       case Verb::noteEmbedMenu:
                           presentSlashEmbedPicker(noteID, anchor);
                           break;
                       case Verb::stackAllOpenNotes:
                           stackVisibleNotes();
                           break;
                       case Verb::fileToFolder:
                           showSlashFolderPicker(noteID, anchor);
                           break;
                       case Verb::collapse:
                           collapseNoteFromSlash(noteID);
                           break;
                       case Verb::openPreferences:
                           // The opener may be unset, in which case the command does nothing.
                           if (openPreferencesAction)
                               openPreferencesAction();
                           break;
                       case Verb::openLibrary:
                           if (m_shell.openLibrary)
                               m_shell.openLibrary();
                           break;
                       case Verb::sendToPhone:
                           // Choosing this sends nothing by itself: sendNoteToPhone first asks for
                           // a number if none is saved, then shows number and text for
                           // confirmation.
                           m_noteSharing->sendNoteToPhone(noteID);
                           break;
                       case Verb::exportMenu:
                           showSlashExportMenu(noteID, anchor);
                           break;
                       }
                   },
               },
               action.value);
}

// A button carries no options, so whatever a feature needs beyond the note is fixed here, such as
// the table's size or the kind of shape.
void NoteWindowManager::performInsertButton(InsertButtonID button, const QUuid &noteID)
{
    switch (button) {
    case InsertButtonID::Checklist:
        noteInserts().insertChecklist(noteID);
        break;
    case InsertButtonID::Bullets:
        // Bullets and numbers are typed into the text through insertListMarker, which needs an
        // open window with shown text, whereas the checklist above goes through noteInserts().
        insertListMarker(noteID, bulletMarker);
        break;
    case InsertButtonID::Numbered:
        insertListMarker(noteID, numberedMarker);
        break;
    case InsertButtonID::TextBox:
        noteInserts().insertTextBox(noteID);
        break;
    case InsertButtonID::NoteEmbed:
        // Buttons have no anchor to pass on, so the picker gets the zero rectangle; the
        // noteEmbedMenu verb opens the same picker with the caller's anchor.
        presentSlashEmbedPicker(noteID, Rect{});
        break;
    case InsertButtonID::Table:
        noteInserts().insertTable(noteID, FloatingTableTemplate::blank2x2);
        break;
    case InsertButtonID::Footnote:
        noteInserts().insertFootnote(noteID);
        break;
    case InsertButtonID::Divider:
        noteInserts().insertDivider(noteID);
        break;
    case InsertButtonID::File:
        noteInserts().insertFile(noteID);
        break;
    case InsertButtonID::CodeBlock:
        // Code and text blocks share one insertion, and only the flag tells them apart: false
        // here, true for the text block.
        noteInserts().insertCodeBlock(noteID, false);
        break;
    case InsertButtonID::TextBlock:
        noteInserts().insertCodeBlock(noteID, true);
        break;
    case InsertButtonID::Link:
        noteInserts().insertLink(noteID);
        break;
    case InsertButtonID::Path:
        noteInserts().insertFolderShortcut(noteID);
        break;
    case InsertButtonID::Image:
        noteInserts().insertImage(noteID);
        break;
    case InsertButtonID::Video:
        noteInserts().insertVideo(noteID);
        break;
    case InsertButtonID::Shape:
        // Other shapes arrive as a FloatingShapeKind in the action and bypass this switch.
        noteInserts().insertShape(noteID, FloatingShapeKind::rectangle);
        break;
    case InsertButtonID::Emoji:
        noteInserts().presentEmojiPicker(noteID, false);
        break;
    case InsertButtonID::Clicker:
        noteInserts().insertClicker(noteID);
        break;
    case InsertButtonID::Progress:
        noteInserts().insertProgress(noteID);
        break;
    case InsertButtonID::FocusTimer:
        noteInserts().insertFocusTimer(noteID);
        break;
    case InsertButtonID::MindMap:
        noteInserts().insertMindMap(noteID);
        break;
    case InsertButtonID::Tally:
        noteInserts().insertTally(noteID);
        break;
    case InsertButtonID::Countdown:
        noteInserts().insertCountdown(noteID);
        break;
    case InsertButtonID::Shortcut:
        noteInserts().insertShortcut(noteID);
        break;
    case InsertButtonID::Rating:
        noteInserts().insertRating(noteID);
        break;
    case InsertButtonID::Keyword:
        insertKeywordFromSlash(noteID);
        break;
    }
}
