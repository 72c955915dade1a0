/*
 * Holds the table of insert commands and hands it out as one shared list. Each entry ties an
 * identifier, an English title, an icon name and search keywords to the action it stands for, and
 * some also carry Markdown tokens. Titles are stored untranslated and looked up only when
 * localizedTitle is called. The search code works on a sorted copy of this list, matches queries
 * against keywords, identifier and both forms of the title, and finds commands by their tokens, so
 * the wording and order of the strings here affect search results.
 */
#include "model/insert/InsertCommand.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

using Verb = InsertCommandAction::Verb;
using Button = InsertButtonID;
using Shape = FloatingShapeKind;

// The action comes before the tokens among the parameters so that the tokens can be left out; the
// returned initializer puts them the other way round, with the action last. Both lists are taken
// by value and moved on, which avoids a second copy.
InsertCommand entry(const char *id, const char *title, const char *icon, QStringList keywords,
                    InsertCommandAction action, QStringList markdownTokens = {})
{
    // The title is decoded as UTF-8 because localizedTitle encodes it as UTF-8 again to look up
    // its translation, so the round trip must give back the marked source text. Identifier and
    // icon are decoded as Latin-1, so they should stay plain ASCII.
    return {QString::fromLatin1(id), QString::fromUtf8(title),  QString::fromLatin1(icon),
            std::move(keywords),     std::move(markdownTokens), action};
}

// At run time this yields the text unchanged; its purpose is to let Qt's lupdate tool collect the
// title under the context "InsertCommand". That context has to equal the one in localizedTitle, or
// the lookup finds no translation. A title written without the macro would not be collected, and
// would show in English unless translated by other means.
#define TITLE(text) QT_TRANSLATE_NOOP("InsertCommand", text)

// Keyword order is part of the ranking, because the search adds ten points for each place a match
// stands further back. For the query "list", the "numbered" entry has the word first and scores 0,
// while "bullets" has it fourth and scores 30, so the numbered list comes first. In the same way
// "emoji" scores 0 for the "emoji" entry and 10 for "sticker". Put the words a command should win
// on at the front of its list.
QList<InsertCommand> makeCatalogue()
{
    // Tokens are compared whole, not by prefix, which is why the footnote lists both its open and
    // its closed form. No token appears in two entries; if one did, the lookup would return
    // whichever command sorts first by translated title, so the result could change with the
    // language. The identifier "rating" is also tested by name in the search code, which adds
    // extra words for it, so renaming it here means changing it there. The enumeration a value
    // belongs to decides which kind of action the braces build.
    return {
        entry("checklist", TITLE("Checklist"), "checklist",
              {u"checklist"_s, u"todo"_s, u"task"_s, u"tasks"_s, u"check"_s, u"checkbox"_s},
              {Verb::checklist}),
        entry("bullets", TITLE("Bullets"), "list.bullet",
              {u"bullets"_s, u"bullet"_s, u"ul"_s, u"list"_s, u"unordered"_s, u"dots"_s},
              {Button::Bullets}),
        entry("numbered", TITLE("List"), "list.number",
              {u"list"_s, u"numbered"_s, u"number"_s, u"ordered"_s, u"ol"_s, u"123"_s},
              {Button::Numbered}),
        entry("textBox", TITLE("Text Box"), "textbox",
              {u"textbox"_s, u"text box"_s, u"box"_s, u"frame"_s, u"callout"_s}, {Button::TextBox}),
        entry("note", TITLE("Note"), "note.text",
              {u"note"_s, u"embed"_s, u"notelink"_s, u"mention"_s, u"ref"_s}, {Verb::noteEmbedMenu},
              {u"[["_s}),
        entry("table", TITLE("Table"), "tablecells",
              {u"table"_s, u"grid"_s, u"sheet"_s, u"columns"_s}, {FloatingTableTemplate::blank2x2},
              {u"|"_s}),
        entry("footnote", TITLE("Footnote"), "info.circle",
              {u"footnote"_s, u"fn"_s, u"cite"_s, u"aside"_s}, {Button::Footnote},
              {u"[^]"_s, u"[^"_s}),
        entry("divider", TITLE("Divider"), "minus",
              {u"divider"_s, u"div"_s, u"line"_s, u"rule"_s, u"hr"_s, u"separator"_s},
              {Button::Divider}, {u"---"_s, u"***"_s, u"___"_s}),
        entry("file", TITLE("File"), "doc",
              {u"file"_s, u"attachment"_s, u"attach"_s, u"document"_s, u"upload"_s},
              {Button::File}),
        entry("code", TITLE("Code"), "curlybraces", {u"code"_s, u"codeblock"_s, u"snippet"_s},
              {Button::CodeBlock}, {u"```"_s}),
        entry("smartcalc", TITLE("Smart Calc"), "function",
              {u"smartcalc"_s, u"smart calc"_s, u"calculator"_s, u"calculate"_s, u"math"_s,
               u"formula"_s},
              {Verb::smartCalcTemplate}),
        entry("clicker", TITLE("Clicker"), "plusminus.circle",
              {u"clicker"_s, u"counter"_s, u"click"_s, u"tap"_s, u"increment"_s},
              {Button::Clicker}),
        entry("progress", TITLE("Progress"), "chart.bar",
              {u"progress"_s, u"progress bar"_s, u"percent"_s, u"goal"_s, u"completion"_s},
              {Button::Progress}),
        entry("mindmap", TITLE("Mind Map"), "point.3.connected.trianglepath.dotted",
              {u"mindmap"_s, u"mind map"_s, u"brainstorm"_s, u"diagram"_s, u"tree"_s, u"ideas"_s},
              {Button::MindMap}),
        entry("timer", TITLE("Timer"), "timer",
              {u"timer"_s, u"focus"_s, u"pomodoro"_s, u"stopwatch"_s, u"countdown"_s},
              {Button::FocusTimer}),
        entry("tally", TITLE("Tally"), "number",
              {u"tally"_s, u"tallies"_s, u"count"_s, u"tally marks"_s, u"plusminus"_s},
              {Button::Tally}),
        entry("rating", TITLE("Rating"), "star.leadinghalf.filled",
              {u"rating"_s, u"stars"_s, u"star"_s, u"rate"_s, u"score"_s}, {Button::Rating}),
        entry("keyword", TITLE("Keyword"), "tag",
              {u"keyword"_s, u"tag"_s, u"pill"_s, u"label"_s, u"hashtag"_s}, {Button::Keyword}),
        entry("shortcut", TITLE("Shortcut"), "command",
              {u"shortcut"_s, u"hotkey"_s, u"keys"_s, u"key combo"_s, u"keyboard"_s},
              {Button::Shortcut}),
        entry("countdown", TITLE("Countdown"), "hourglass",
              {u"countdown"_s, u"deadline"_s, u"days until"_s, u"event"_s, u"until"_s},
              {Button::Countdown}),
        entry("time", TITLE("Time List"), "clock",
              {u"time"_s, u"duration"_s, u"timer"_s, u"budget"_s, u"schedule"_s, u"estimate"_s},
              {Verb::timeTemplate}),
        entry("text", TITLE("Text Block"), "text.alignleft",
              {u"text"_s, u"textblock"_s, u"text block"_s, u"paragraph"_s, u"plain text"_s},
              {Button::TextBlock}),
        entry("link", TITLE("Link"), "link",
              {u"link"_s, u"url"_s, u"web"_s, u"website"_s, u"hyperlink"_s}, {Button::Link}),
        entry("path", TITLE("Path"), "folder",
              {u"path"_s, u"folder"_s, u"directory"_s, u"file path"_s, u"location"_s},
              {Button::Path}),
        entry("image", TITLE("Image"), "photo",
              {u"image"_s, u"img"_s, u"photo"_s, u"pic"_s, u"picture"_s}, {Button::Image},
              {u"!["_s}),
        entry("video", TITLE("Video"), "film",
              {u"video"_s, u"movie"_s, u"film"_s, u"clip"_s, u"mp4"_s}, {Button::Video}),
        entry("shape.rectangle", TITLE("Rectangle"), "rectangle",
              {u"rectangle"_s, u"rect"_s, u"box"_s, u"square"_s, u"shape"_s}, {Shape::rectangle}),
        entry("shape.rounded", TITLE("Rounded Rectangle"), "rectangle.roundedtop",
              {u"rounded"_s, u"rounded rectangle"_s, u"roundrect"_s, u"shape"_s},
              {Shape::roundedRectangle}),
        entry("shape.ellipse", TITLE("Ellipse"), "circle",
              {u"ellipse"_s, u"circle"_s, u"oval"_s, u"round"_s, u"shape"_s}, {Shape::ellipse}),
        entry("shape.triangle", TITLE("Triangle"), "triangle",
              {u"triangle"_s, u"tri"_s, u"shape"_s}, {Shape::triangle}),
        entry("shape.diamond", TITLE("Diamond"), "diamond",
              {u"diamond"_s, u"rhombus"_s, u"lozenge"_s, u"shape"_s}, {Shape::diamond}),
        entry("shape.arrow", TITLE("Arrow"), "arrow.right",
              {u"arrow"_s, u"pointer"_s, u"direction"_s, u"shape"_s}, {Shape::arrow}),
        entry("emoji", TITLE("Emoji"), "smiley",
              {u"emoji"_s, u"emoticon"_s, u"smiley"_s, u"symbol"_s}, {Button::Emoji}),
        entry("sticker", TITLE("Emoji Sticker"), "face.smiling", {u"sticker"_s, u"emoji"_s},
              {Shape::emoji}),
        entry("float", TITLE("Float on Top"), "pin",
              {u"float"_s, u"float on top"_s, u"pin"_s, u"on top"_s, u"always on top"_s},
              {NoteWindowBehavior::floatOnTop}),
        entry("glue", TITLE("Glue to Desktop"), "menubar.dock.rectangle",
              {u"glue"_s, u"glue to desktop"_s, u"desktop"_s, u"behind"_s, u"wallpaper"_s},
              {NoteWindowBehavior::glueToDesktop}),
        entry("alldesktops", TITLE("Show on All Desktops"), "square.on.square",
              {u"alldesktops"_s, u"all desktops"_s, u"workspaces"_s, u"spaces"_s, u"everywhere"_s},
              {NoteWindowBehavior::allDesktops}),
        entry("reminder", TITLE("Reminder"), "bell",
              {u"reminder"_s, u"remind"_s, u"alarm"_s, u"alert"_s, u"notify"_s},
              {NoteQuickAction::reminder}),
        entry("record", TITLE("Record Audio"), "mic",
              {u"record"_s, u"audio"_s, u"voice"_s, u"microphone"_s, u"recording"_s},
              {NoteQuickAction::recordAudio}),
        entry("favorite", TITLE("Favorite"), "star",
              {u"favorite"_s, u"favourite"_s, u"fav"_s, u"star"_s, u"starred"_s, u"bookmark"_s},
              {NoteQuickAction::favorite}),
        entry("noteinfo", TITLE("Note Info"), "info.bubble",
              {u"info"_s, u"noteinfo"_s, u"note info"_s, u"stats"_s, u"storage"_s, u"details"_s,
               u"about"_s},
              {NoteQuickAction::noteInfo}),
        entry("lock", TITLE("Lock Note"), "lock",
              {u"lock"_s, u"lock note"_s, u"password"_s, u"secure"_s, u"private"_s},
              {NoteQuickAction::lock}),
        entry("stack", TITLE("Stack Open Notes"), "square.stack",
              {u"stack"_s, u"stack notes"_s, u"pile"_s, u"group"_s, u"gather"_s},
              {Verb::stackAllOpenNotes}),
        entry("folder", TITLE("File to Folder"), "folder.badge.plus",
              {u"folder"_s, u"file to folder"_s, u"move"_s, u"organize"_s, u"organise"_s},
              {Verb::fileToFolder}),
        entry("collapse", TITLE("Collapse Note"), "chevron.up",
              {u"collapse"_s, u"minimize"_s, u"shrink"_s, u"fold"_s, u"roll up"_s},
              {Verb::collapse}),
        entry("preferences", TITLE("Preferences"), "gearshape",
              {u"preferences"_s, u"settings"_s, u"prefs"_s, u"options"_s, u"config"_s},
              {Verb::openPreferences}),
        entry("library", TITLE("Library"), "books.vertical",
              {u"library"_s, u"all notes"_s, u"browse"_s, u"archive"_s, u"notes"_s},
              {Verb::openLibrary}),
        entry("phone", TITLE("Send to Phone"), "iphone",
              {u"iphone"_s, u"phone"_s, u"sendtophone"_s, u"send"_s, u"text"_s, u"message"_s},
              {Verb::sendToPhone}),
        entry("export", TITLE("Export"), "square.and.arrow.up",
              {u"export"_s, u"share"_s, u"save as"_s, u"pdf"_s, u"markdown"_s}, {Verb::exportMenu}),
    };
}

#undef TITLE

} // namespace

// Looks the title up on each call, so the result follows the translators installed at that moment.
// Without a matching translation, Qt returns the English source text.
QString InsertCommand::localizedTitle() const
{
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call.
    return QCoreApplication::translate("InsertCommand", title.toUtf8().constData());
}

// The order is that of the table, not of the titles; alphabetical() gives the sorted list.
const QList<InsertCommand> &InsertCommand::catalogue()
{
    // Built on the first call and then kept, so the returned reference stays valid and later calls
    // cost nothing. The entries hold only untranslated titles, so it makes no difference which
    // translator is installed when this happens.
    static const QList<InsertCommand> entries = makeCatalogue();
    return entries;
}
