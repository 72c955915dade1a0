/*
 * Carries out slash commands by passing each to the member that owns the work: inserts,
 * formatting, sharing, the shell, the peers or a room of the window registry. The action's variant
 * is resolved first by type; buttons and verbs then go through a switch of their own. The anchor
 * is forwarded only where something may be shown beside the caret. Actions that need the note's
 * current record, such as behaviours and quick actions, read it in their own methods rather than
 * here.
 */
#include "windows/slash/SlashCommands.h"

#include "model/insert/InsertCommandAction.h"
#include "model/tables/FloatingTableTemplate.h"
#include "store/NoteStore.h"
#include "windows/insert/NoteInserts.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/sharing/NoteSharing.h"
#include "windows/slash/SlashCommandsPeers.h"

namespace {

// One visitor made of many lambdas: each base brings a call operator, and the using declaration
// puts them all into one overload set. Without it, a call would be ambiguous between the bases.
template<class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};

// Ends in a no-break space, so a line cannot wrap between the bullet and its text. Code that looks
// for this marker has to match that character, not an ordinary space.
const QString bulletMarker = QStringLiteral("\u2022\u00A0");
// The number is fixed: "1. " is handed over whatever the lines above contain.
const QString numberedMarker = QStringLiteral("1. ");

} // namespace

// Runs synchronously, and a command that cannot proceed ends silently, since nothing is returned.
// Each alternative of action.value must have a lambda here, or std::visit does not compile.
void SlashCommands::performSlashAction(const InsertCommandAction &action, const QUuid &noteID,
                                       const Rect &anchor)
{
    using Verb = InsertCommandAction::Verb;
    std::visit(Overloaded{
                   [&](InsertButtonID button) { performInsertButton(button, noteID); },
                   [&](FloatingShapeKind kind) { m_inserts.insertShape(noteID, kind); },
                   [&](FloatingTableTemplate table) { m_inserts.insertTable(noteID, table); },
                   [&](NoteWindowBehavior behavior) { toggleWindowBehavior(behavior, noteID); },
                   [&](NoteQuickAction quick) { performNoteQuickAction(quick, noteID, anchor); },
                   [&](Verb verb) {
                       // The calculation templates follow the switch as it is at this moment.
                       const bool smartCalc = m_store.preferences().smartCalcEnabled;
                       // Every case ends in break and there is no default, so a verb without a
                       // case falls out of the switch with no effect.
                       switch (verb) {
                       case Verb::checklist:
                           m_inserts.insertChecklist(noteID);
                           break;
                       case Verb::smartCalcTemplate:
                           // The test belongs here as well as in any menu, because the preference
                           // can change between showing a row and choosing it. With it off, both
                           // calculation templates are skipped while the other verbs are
                           // unaffected.
                           if (smartCalc)
                               m_inserts.insertSmartCalc(noteID);
                           break;
                       case Verb::timeTemplate:
                           if (smartCalc)
                               m_inserts.insertTimeList(noteID);
                           break;
                       case Verb::noteEmbedMenu:
                           presentSlashEmbedPicker(noteID, anchor);
                           break;
                       case Verb::stackAllOpenNotes:
                           // The one verb that ignores the note it was called from: it acts on the
                           // visible notes as a whole.
                           m_windows.room<ScreenArrangement>().stackVisibleNotes();
                           break;
                       case Verb::fileToFolder:
                           showSlashFolderPicker(noteID, anchor);
                           break;
                       case Verb::collapse:
                           collapseNoteFromSlash(noteID);
                           break;
                       case Verb::openPreferences:
                           // The opener is tested because calling an empty std::function throws
                           // std::bad_function_call. Binding it to a const reference keeps it
                           // alive through the call even if preferencesOpener() returns by value.
                           if (const std::function<void()> &open = m_peers.preferencesOpener())
                               open();
                           break;
                       case Verb::openLibrary:
                           // The shell may have no library opener; the command then does nothing.
                           if (m_shell.application.openLibrary)
                               m_shell.application.openLibrary();
                           break;
                       case Verb::sendToPhone:
                           // The number prompt and the last confirmation happen inside
                           // sendNoteToPhone, so no further question is needed here.
                           m_sharing.sendNoteToPhone(noteID);
                           break;
                       case Verb::exportMenu:
                           showSlashExportMenu(noteID, anchor);
                           break;
                       }
                   },
               },
               action.value);
}

// Maps each button to one call and supplies the arguments a button cannot carry. Commands that do
// carry a choice, such as a particular shape or table template, reach m_inserts straight from
// performSlashAction.
void SlashCommands::performInsertButton(InsertButtonID button, const QUuid &noteID)
{
    switch (button) {
    case InsertButtonID::Checklist:
        m_inserts.insertChecklist(noteID);
        break;
    case InsertButtonID::Bullets:
        // List markers go to the formatting member because they are text put into the note's
        // lines; the checklist has its own insertion in m_inserts.
        m_formatting.insertListMarker(noteID, bulletMarker);
        break;
    case InsertButtonID::Numbered:
        m_formatting.insertListMarker(noteID, numberedMarker);
        break;
    case InsertButtonID::TextBox:
        m_inserts.insertTextBox(noteID);
        break;
    case InsertButtonID::NoteEmbed:
        // A zero rectangle stands for having no anchor, because this method receives none. The
        // noteEmbedMenu verb leads to the same picker with a real one.
        presentSlashEmbedPicker(noteID, Rect{});
        break;
    case InsertButtonID::Table:
        // The button's fixed starting size; other templates come in as a FloatingTableTemplate.
        m_inserts.insertTable(noteID, FloatingTableTemplate::blank2x2);
        break;
    case InsertButtonID::Footnote:
        m_inserts.insertFootnote(noteID);
        break;
    case InsertButtonID::Divider:
        m_inserts.insertDivider(noteID);
        break;
    case InsertButtonID::File:
        m_inserts.insertFile(noteID);
        break;
    case InsertButtonID::CodeBlock:
        // The flag is the only difference from the text block below, which passes true to the same
        // method.
        m_inserts.insertCodeBlock(noteID, false);
        break;
    case InsertButtonID::TextBlock:
        m_inserts.insertCodeBlock(noteID, true);
        break;
    case InsertButtonID::Link:
        m_inserts.insertLink(noteID);
        break;
    case InsertButtonID::Path:
        m_inserts.insertFolderShortcut(noteID);
        break;
    case InsertButtonID::Image:
        m_inserts.insertImage(noteID);
        break;
    case InsertButtonID::Video:
        m_inserts.insertVideo(noteID);
        break;
    case InsertButtonID::Shape:
        // A rectangle is the button's default, as the button names no kind of shape.
        m_inserts.insertShape(noteID, FloatingShapeKind::rectangle);
        break;
    case InsertButtonID::Emoji:
        m_inserts.presentEmojiPicker(noteID, false);
        break;
    case InsertButtonID::Clicker:
        m_inserts.insertClicker(noteID);
        break;
    case InsertButtonID::Progress:
        m_inserts.insertProgress(noteID);
        break;
    case InsertButtonID::FocusTimer:
        m_inserts.insertFocusTimer(noteID);
        break;
    case InsertButtonID::MindMap:
        m_inserts.insertMindMap(noteID);
        break;
    case InsertButtonID::Tally:
        m_inserts.insertTally(noteID);
        break;
    case InsertButtonID::Countdown:
        m_inserts.insertCountdown(noteID);
        break;
    case InsertButtonID::Shortcut:
        m_inserts.insertShortcut(noteID);
        break;
    case InsertButtonID::Rating:
        m_inserts.insertRating(noteID);
        break;
    case InsertButtonID::Keyword:
        insertKeywordFromSlash(noteID);
        break;
    }
}
