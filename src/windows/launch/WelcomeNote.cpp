/*
 * Makes the welcome note of an empty store, recognises it later and empties it again if the user
 * left its text alone. createWelcomeNote records the new id twice, once for recolouring with the
 * theme and once for the clean-up after the tour, and each use gives up its own id separately.
 * writeWelcomeText is the one place the greeting is styled, both at creation and at each restamp.
 * clearUntouchedWelcomeNote works through the live editor when there is one and on the stored
 * record otherwise, so that the two do not disagree.
 */
#include "windows/launch/WelcomeNote.h"

#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewSync.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/LockedNotePayload.h"
#include "model/placement/NotePlacement.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/launch/WelcomeNoteText.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/services/PreferenceAssignment.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// Translated at each call. Creation and the later comparisons must all go through this function
// and welcomeText, or an unchanged note would no longer be recognised.
QString welcomeTitle()
{
    return QCoreApplication::translate("WelcomeNote", "Welcome");
}

QString welcomeText()
{
    return QCoreApplication::translate("WelcomeNote", "Welcome to Mirvo.");
}

QColor qtColor(const Rgb &colour)
{
    return QColor::fromRgbF(float(colour.red), float(colour.green), float(colour.blue),
                            float(colour.alpha));
}

} // namespace

WelcomeNote::WelcomeNote(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell)
{}

std::optional<QUuid> WelcomeNote::ensureWelcomeNote()
{
    // An empty store is a first start, whatever the flag says: a desktop without a single
    // note would leave the user with nothing to click.
    if (m_store.notes().isEmpty() && m_shell.launch.makesWelcomeNote)
        return createWelcomeNote();
    // A store that already has notes but lacks the flag is marked as greeted without getting a
    // note. The check avoids writing the preference again at every launch.
    if (!m_store.notes().isEmpty() && !m_store.preferences().hasShownWelcomeNote)
        assignPreference(m_store, &AppPreferences::hasShownWelcomeNote, true);
    return std::nullopt;
}

QUuid WelcomeNote::createWelcomeNote()
{
    const ScreenLayout layout = m_windows.screens();
    const Size preferred{m_store.preferences().defaultWidth, m_store.preferences().defaultHeight};
    const std::optional<ScreenInfo> screen = layout.screenUnderPointer();
    // Without a screen under the pointer, a 1440 by 900 area at the origin stands in, so the note
    // still gets a usable frame.
    const Rect visible = screen ? screen->visibleFrame : Rect(0, 0, 1440, 900);
    // The size is worked out for the visible area, placed in its corner, and the result is fitted
    // to the screen layout last, so the final frame can differ from the corner position.
    const Rect frame = NotePlacement::fittedNoteFrame(
        layout, preferred,
        WelcomeNoteText::frame(visible,
                               NotePlacement::defaultNoteSize(layout, preferred, visible)));
    const NoteRecord created = m_store.createNote(frame);
    // The colour is stored before the text is written, because writeWelcomeText derives the text
    // colour from the record's own colour.
    m_store.updateNote(created.id, true, [](NoteRecord &note) {
        note.color = StickyColor::Yellow;
        note.title = welcomeTitle();
    });
    m_store.updateNote(created.id, true, [this](NoteRecord &note) { writeWelcomeText(note); });
    welcomeNoteIDForThemeRestamp = created.id;
    onboardingWelcomeNoteID = created.id;
    assignPreference(m_store, &AppPreferences::hasShownWelcomeNote, true);
    qCInfo(lcWindows) << "welcome note made for a first launch";
    return created.id;
}

// Changes only the text and its two rich forms, so it can run again on an existing note. The
// record's colours must already be set, and the theme and font size are read from the preferences
// at the time of the call.
void WelcomeNote::writeWelcomeText(NoteRecord &record) const
{
    record.text = welcomeText();
    const AppPreferences &preferences = m_store.preferences();
    TextAttributes attributes;
    attributes.set(TextAttribute::FontWeight, qint64(700));
    attributes.set(TextAttribute::FontSize, preferences.defaultFontSize);
    attributes.set(TextAttribute::ForegroundColor,
                   WelcomeNoteText::noteTextColor(record, preferences.isDarkMode));
    AttributedText text(record.text, attributes);
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    // The older form is dropped so that it cannot contradict the text just written.
    record.richTextData.reset();
}

// Looks at the text and the lock state only, so a note that was recoloured, moved or retitled
// still passes. An absent editorText means that no editor is consulted; a given one must match
// too, since it may hold typing that has not reached the store.
bool WelcomeNote::isPristineWelcomeNote(const NoteRecord &record,
                                        const std::optional<QString> &editorText)
{
    const QString greeting = welcomeText();
    return !record.isLocked && !record.encryptedPayload && record.text == greeting &&
           (!editorText || *editorText == greeting);
}

// Stricter than isPristineWelcomeNote: title, paper colour, custom colours, pin, folders and
// reminders must also be as created.
bool WelcomeNote::isUntouchedWelcomeNote(const NoteRecord &record)
{
    if (record.isLocked || record.encryptedPayload || record.title != welcomeTitle() ||
        record.text != welcomeText() || record.color != StickyColor::Yellow ||
        record.customColorHex || record.customTextColorHex || record.isPinned ||
        !record.folderIDs.isEmpty() || !record.reminders.isEmpty())
        return false;
    // The greeting's own text and rich text are emptied in a copy, so they don't count as content;
    // any other body field that is still populated then shows that the user added something.
    NoteRecord body = record;
    body.text.clear();
    body.richTextData.reset();
    body.richTextDataV2.reset();
    for (const LockedBodyField &field : LockedBodyField::all()) {
        if (field.isPopulated(body))
            return false;
    }
    return true;
}

void WelcomeNote::clearUntouchedWelcomeNote()
{
    // The id is given up before the checks, so a note that turns out to be edited is kept for good
    // and not examined again by a later call.
    const std::optional<QUuid> noteID = std::exchange(onboardingWelcomeNoteID, {});
    if (!noteID)
        return;
    // A title still being typed is committed before the record is read; otherwise the comparison
    // below would see the old title and replace the user's.
    m_windows.room<TitleCommits>().commitTitle(*noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(*noteID);
    if (!record || record->isLocked || record->encryptedPayload)
        return;
    // The editor is asked for only when the note has a window; a null view leads to the branch
    // that edits the record directly.
    MirvoTextView *textView = m_windows.window(*noteID) ? m_windows.liveTextView(*noteID) : nullptr;
    const std::optional<QString> editorText =
        textView ? std::optional<QString>(noteText(*textView)) : std::nullopt;
    if (!isPristineWelcomeNote(*record, editorText))
        return;
    // Remembered now from the copy read above. A title the user changed survives even though the
    // text is cleared.
    const bool titledWelcome = record->title == welcomeTitle();

    if (textView) {
        QTextCursor all(&noteDocument(*textView));
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        // The old selection pointed into the removed text, so the caret goes to the start and the
        // remembered and external selections are dropped before the change is announced.
        setSelectedRangeQuietly(*textView, TextRange{0, 0});
        RememberedSelection::of(*textView).forget();
        RememberedSelection::of(*textView).setExternal(std::nullopt);
        TypingAttributes::of(*textView).releaseKeywordException(TextRange{0, 0});
        didChangeText(*textView);
        const AppPreferences &preferences = m_store.preferences();
        QTextCharFormat typing;
        // The next typing gets the note's own font and size with the default bold, italic and
        // underline, so the greeting's weight of 700 does not carry over to what the user writes.
        typing.setFont(NoteFonts::fontForChoice(
            record->fontChoice, record->fontSize,
            preferences.defaultBold ? QFont::Bold : QFont::Normal, preferences.defaultItalic));
        Rgb ink = WelcomeNoteText::noteTextColor(*record, preferences.isDarkMode);
        // The parsed colour brings its own alpha; the note's text opacity replaces it.
        ink.alpha = record->textOpacity;
        typing.setForeground(qtColor(ink));
        typing.setFontUnderline(preferences.defaultUnderline);
        // After the write: storing the emptied text resets the caret's format to the note's.
        m_windows.room<NoteFlush>().flushEditorContent(*noteID);
        TypingAttributes::of(*textView).setSanitized(typing);
    } else {
        // Without an editor nothing recomputes what was derived from the text, so the
        // calculations, runs and reminder anchors are emptied together with it.
        m_store.updateNote(*noteID, true, [](NoteRecord &note) {
            note.text.clear();
            note.richTextData.reset();
            note.richTextDataV2.reset();
            note.liveCalcs.clear();
            note.fontRuns.clear();
            note.headingRuns = QList<HeadingRun>();
            note.textReminderAnchorPositions.clear();
        });
    }

    if (!titledWelcome)
        return;
    // The note's id goes along with the request for a unique title, and the window title is
    // refreshed after the store has the new one.
    const QString title = m_windows.room<TitleCommits>().uniqueNoteTitle(QString(), *noteID);
    m_store.updateNote(*noteID, true, [title](NoteRecord &note) { note.title = title; });
    m_windows.refreshWindowTitle(*noteID);
}
