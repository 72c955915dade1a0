/*
 * Creates notes with a window, as a card in the overview, or as a bare record for the library. The
 * command first passes a debounce and then goes either to the library or to makeNewNote. Each way
 * of creating a note checks the limit first and hands the prompt a retry that calls the same
 * method again. A note with a window is made in two steps: record, content and window at once,
 * then focus and caret or title editing after a short delay. The later step finds everything again
 * by note ID, because the note or its window may be gone by then.
 */
#include "windows/notes/NewNotes.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/note/FolderFilter.h"
#include "model/note/FolderNoteOrders.h"
#include "model/previews/NotePreview.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/notes/NewNotesPeers.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

namespace {

// Both markers end in a no-break space, so a line cannot wrap between the marker and the first
// word.
const QString checklistMarker = QStringLiteral(u"\u25EF\u00A0");
const QString bulletMarker = QStringLiteral(u"\u2022\u00A0");

// Used for the log only: origin 10, 20 and size 300 by 200 give "{{10, 20}, {300, 200}}".
QString frameText(const Rect &frame)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(frame.origin.x)
        .arg(frame.origin.y)
        .arg(frame.size.width)
        .arg(frame.size.height);
}

// Puts the marker before every line, blank ones included: "a", "", "b" become three marked lines.
QString markedLines(const QString &text, const QString &marker)
{
    // Empty text still gives one marker, so a list note starts with its first item in place.
    if (text.isEmpty())
        return marker;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line.prepend(marker);
    return lines.join(u'\n');
}

// Shown, not minimised, on the desktop in view and not wholly covered.
bool libraryWindowIsInView(const QWidget &library)
{
    // Null until the widget has a native window; such a library counts as not in view, and the
    // test has to come before both uses of the pointer.
    const QWindow *native = library.windowHandle();
    return library.isVisible() && !library.isMinimized() && native && native->isExposed() &&
           VirtualDesktops::system().isOnActiveDesktop(*native);
}

} // namespace

NewNotes::NewNotes(const NoteWindowRoomContext &context, NewNotesPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_peers(peers)
{
    beginEmbeddedTitleEditing = [](MirvoTextView &view) {
        return NoteTitleStrip::of(view).beginEmbeddedTitleEditing();
    };
}

void NewNotes::performNewNoteCommand(bool skipLibraryRouting, bool titleFirst)
{
    // The gap is measured from the last accepted command, since a swallowed one leaves the stored
    // time alone. With 0.2 s, a command accepted at 0 swallows one at 0.15 s, and one at 0.25 s
    // goes through although only 0.1 s has passed since the swallowed one.
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    if (m_lastNewNoteCommandAt &&
        now - *m_lastNewNoteCommandAt < Clock::seconds(newNoteDebounceSeconds)) {
        const double since = std::chrono::duration<double>(now - *m_lastNewNoteCommandAt).count();
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("perform: SWALLOWED (debounce %1s since last)").arg(since, 0, 'f', 3);
        return;
    }
    // Set before routing, so both the library and the desktop route start a new debounce period.
    m_lastNewNoteCommandAt = now;
    QWidget *key = QApplication::activeWindow();
    const QString keyDescription =
        key ? QStringLiteral("%1 id=%2")
                  .arg(QString::fromLatin1(key->metaObject()->className()),
                       key->objectName().isEmpty() ? QStringLiteral("nil") : key->objectName())
            : QStringLiteral("nil");
    const QWidget *library = keyLibraryWindow();
    // All three conditions must hold. A library window that is active but minimised, covered or on
    // another desktop does not get the command, so the note opens on the desktop instead.
    if (library && !skipLibraryRouting && libraryWindowIsInView(*library)) {
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("perform: route=LIBRARY key=[%1] posting notification")
                   .arg(keyDescription);
        // The request takes no arguments, so titleFirst has an effect only on the other route.
        m_peers.requestLibraryNewNote();
    } else {
        qCInfo(lcNewNote).noquote()
            << (library ? QStringLiteral("perform: route=DESKTOP (library key but NOT in view) "
                                         "key=[%1]")
                        : QStringLiteral("perform: route=DESKTOP key=[%1]"))
                   .arg(keyDescription);
        makeNewNote(titleFirst);
    }
    qCInfo(lcNewNote) << "perform: done";
}

void NewNotes::makeNewNote(bool titleFirst)
{
    // Checked before anything is created. The retry keeps titleFirst and comes back through this
    // same check, and the QPointer covers the case that this object is gone when the user answers.
    if (atNoteLimit()) {
        qCInfo(lcNewNote) << "makeNewNote: BLOCKED at note limit; alert presented";
        QPointer<NewNotes> self(this);
        presentNoteLimitPrompt([self, titleFirst] {
            if (self)
                self->makeNewNote(titleFirst);
        });
        return;
    }
    const Rect frame = m_windows.nextNewNoteFrame();
    const NoteRecord record = m_store.createNote(frame);
    const QUuid id = record.id;
    // The store names the shown title ("Untitled N") as it makes it visible.
    if (titleFirst)
        m_store.setTitleVisible(id, true);
    qCInfo(lcNewNote).noquote() << QStringLiteral("makeNewNote: created %1 frame=%2")
                                       .arg(id.toString(QUuid::WithoutBraces).toUpper(),
                                            frameText(frame));
    // The content goes into the record before the window opens, so the window starts out with the
    // filled note.
    applyDefaultNewNoteContent(id);
    m_windows.openNoteWindow(id, true, true, false);
    // Focus and caret wait 0.05 s after the window is opened. Only the ID is captured, not the
    // window, which may be closed in the meantime.
    m_scheduler.schedule(Clock::seconds(presentationDelaySeconds), this,
                         [this, id, titleFirst] { presentNewNote(id, titleFirst); });
}

// Second half of makeNewNote, run from the scheduler. It updates an open overview even if the
// note's window has gone, then brings the window to the front and chooses where typing starts.
void NewNotes::presentNewNote(const QUuid &noteID, bool titleFirst)
{
    // An open overview shows the new note's card, centred.
    if (FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController())
        overview->setNotes(m_windows.room<FullPictureHost>().fullPictureCardList(), noteID);
    const QString name = noteID.toString(QUuid::WithoutBraces).toUpper();
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow) {
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("makeNewNote: PRESENT FAILED; no window registered for %1").arg(name);
        return;
    }
    QWidget *window = asWidget(noteWindow);
    const QScreen *screen = window->screen();
    qCInfo(lcNewNote).noquote() << QStringLiteral("makeNewNote: presented %1 visible=%2 screen=%3")
                                       .arg(name,
                                            window->isVisible() ? QStringLiteral("1")
                                                                : QStringLiteral("0"),
                                            screen ? screen->name() : QStringLiteral("nil"));
    m_windows.activateApplication();
    NoteWindowHost::of(window)->makeKeyAndOrderFront();
    // The title field may not exist yet, so it is looked for repeatedly; the caret needs one step
    // only.
    if (titleFirst)
        beginTitleEditingWhenReady(noteID, titleEditingAttempts);
    else
        putCaretAtEndOfText(*noteWindow);
}

// Does nothing when the window has no text view. Otherwise the view gets the focus as well, so
// typing continues after any default content.
void NewNotes::putCaretAtEndOfText(NoteWindow &noteWindow)
{
    if (auto *textView = qobject_cast<QTextEdit *>(noteWindowTextView(&noteWindow))) {
        NoteWindowHost::of(asWidget(&noteWindow))->makeFirstResponder(textView);
        textView->moveCursor(QTextCursor::End);
    }
}

// Tries once, then schedules itself with one attempt fewer. Starting from 12 it makes up to 13
// tries with 12 waits of 0.025 s between them, so it gives up after about 0.3 s.
void NewNotes::beginTitleEditingWhenReady(const QUuid &noteID, int attemptsLeft)
{
    const QString name = noteID.toString(QUuid::WithoutBraces).toUpper();
    const QWidget *noteWindow = asWidget(m_windows.window(noteID));
    // Tested on every try: a note deleted or a window hidden during the wait ends the series
    // early.
    if (!m_store.noteByID(noteID) || !noteWindow || !noteWindow->isVisible()) {
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("makeNewNote: title editing not begun %1").arg(name);
        return;
    }
    // Looked up afresh on each try, as the view may appear only after some of the waits. A missing
    // view or an unset function counts as a failed try.
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (textView && beginEmbeddedTitleEditing && beginEmbeddedTitleEditing(*textView)) {
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("makeNewNote: title editing began %1").arg(name);
        return;
    }
    if (attemptsLeft <= 0) {
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("makeNewNote: title editing not begun %1").arg(name);
        return;
    }
    m_scheduler.schedule(
        Clock::seconds(titleEditingRetrySeconds), this,
        [this, noteID, attemptsLeft] { beginTitleEditingWhenReady(noteID, attemptsLeft - 1); });
}

// Recognises the library by the active window's object name. Null means that another window is
// active, or none of the application's.
QWidget *NewNotes::keyLibraryWindow() const
{
    QWidget *key = QApplication::activeWindow();
    return key && key->objectName() == QLatin1StringView(LibraryWindowIdentity::objectName)
               ? key
               : nullptr;
}

// Fills a new note with the default text in the user's list style. List prefixes already in the
// text are stripped first, so a line that carries one is not marked twice. With the bullet style,
// "Milk" and "Eggs" become two lines, each with the bullet marker in front.
void NewNotes::applyDefaultNewNoteContent(const QUuid &noteID)
{
    // Without a stored default this is one empty line, and the text joined from it below stays
    // empty.
    QStringList lines =
        AppPreferences::defaultNewNoteText(m_defaults).value_or(QString()).split(u'\n');
    for (QString &line : lines)
        line = NoteListPrefix::strippingPrefix(line);
    const QString text = lines.join(u'\n');
    const DefaultListStyle style = m_store.preferences().defaultListStyle;
    // Nothing to write, so the store is not touched. A list style goes on even with empty text,
    // because the note still gets its flag and first marker.
    if (style == DefaultListStyle::None && text.isEmpty())
        return;
    m_store.updateNote(noteID, true, [text, style](NoteRecord &note) {
        // A note is a checklist or a bullet list, not both, so each list case sets one flag and
        // clears the other. Plain style leaves the flags as they were created.
        switch (style) {
        case DefaultListStyle::None:
            note.text = text;
            break;
        case DefaultListStyle::Checklist:
            note.isChecklist = true;
            note.isBulletList = false;
            note.text = markedLines(text, checklistMarker);
            break;
        case DefaultListStyle::Bullet:
            note.isBulletList = true;
            note.isChecklist = false;
            note.text = markedLines(text, bulletMarker);
            break;
        }
    });
}

// Creates the note, files it under the folder the overview shows, saves its place in the order and
// only then updates the overview. The overview is fetched again at each stage, because changes to
// the store may close it in between.
void NewNotes::makeNoteInFullPicture()
{
    if (atNoteLimit()) {
        presentNoteLimitPrompt([self = QPointer(this)] {
            if (self)
                self->makeNoteInFullPicture();
        });
        return;
    }
    if (FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController())
        overview->flashNewNoteControl();
    // A card, not a window: the note opens when the user opens it.
    const QUuid id =
        m_store.createNote(m_windows.nextNewNoteFrame(), NoteStore::NewNoteWindow::staysClosed).id;
    // Read-only: the store kept nothing, so there is no card to file or show.
    if (!m_store.noteExists(id) || !m_windows.room<FullPictureHost>().fullPictureController())
        return;

    // Taken as a copy, so it stays usable below even if the overview closes.
    const FolderFilter filter =
        m_windows.room<FullPictureHost>().fullPictureController()->folderFilter();
    // A filter that names no folder leaves the note unfiled; its order is still kept under that
    // filter's key.
    if (const std::optional<QUuid> folderID = filter.folderID())
        m_store.addNotesToFolder({id}, *folderID);
    const QString orderKey = FolderNoteOrders::keyFor(filter);
    AppPreferences preferences = m_store.preferences();
    // A key without a saved order gives an empty list, and the new note then becomes its only
    // entry.
    QList<QUuid> order = preferences.folderNoteOrders.value(orderKey);
    // Removing before prepending keeps each ID in the list once: a, b becomes new, a, b.
    order.removeAll(id);
    order.prepend(id);
    preferences.folderNoteOrders.insert(orderKey, order);
    // The order is saved before the overview hears of it, so it is kept even when the overview has
    // closed.
    m_store.setPreferences(std::move(preferences));
    // What the preferences change set off may have closed the overview.
    FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    if (!overview)
        return;
    overview->setFolderNoteOrder(orderKey, order);
    overview->flashSpawnedNote(id);
    // The last argument is false when the system asks for reduced motion.
    overview->setNotes(m_windows.room<FullPictureHost>().fullPictureCardList(), id,
                       !AccessibilitySettings::reduceMotion());
}

std::optional<NoteRecord> NewNotes::createNoteInLibrary()
{
    // The caller gets no record at the limit. If the retry creates a note later, its return value
    // is dropped, so the caller cannot count on hearing of that note from here.
    if (atNoteLimit()) {
        QPointer<NewNotes> self(this);
        presentNoteLimitPrompt([self] {
            if (self)
                self->createNoteInLibrary();
        });
        return std::nullopt;
    }
    // No window: the note opens when the user opens it from the library.
    const NoteRecord created =
        m_store.createNote(m_windows.nextNewNoteFrame(), NoteStore::NewNoteWindow::staysClosed);
    applyDefaultNewNoteContent(created.id);
    // The record as stored, default content included; none when the store kept nothing
    // (read-only), so the library never shows a note that does not exist.
    return m_store.noteByID(created.id);
}
