/*
 * Opens several notes in one go. A folder's notes are just opened one after the other; the
 * cascaded way computes a slot for each window, stacks them on the first slot, lets them fly apart
 * and stores the slots as their frames; the third way leaves the layout to the stack services. The
 * latter two open the notes first and go on only with those that got a window, since sizes and
 * screens can be read only from real windows.
 */
#include "windows/placement/ManyNotesOpener.h"

#include "model/placement/NotePlacement.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QVariantAnimation>

namespace {

// How long the notes lie stacked before they fly apart, and how long each flight takes.
constexpr double spreadDelaySeconds = 0.16;
constexpr int flightMs = 420;

// Position and size are mixed alike: t of 0 gives from and 1 gives to. Between 100 and 300, a t of
// 0.25 gives 150.
Rect lerp(const Rect &from, const Rect &to, double t)
{
    const auto mix = [t](double a, double b) {
        return a + (b - a) * t;
    };
    return {mix(from.minX(), to.minX()), mix(from.minY(), to.minY()),
            mix(from.size.width, to.size.width), mix(from.size.height, to.size.height)};
}

} // namespace

ManyNotesOpener::ManyNotesOpener(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

void ManyNotesOpener::openNotesInFolder(const QUuid &folderID)
{
    for (const NoteRecord &note : m_store.notesInFolder(folderID))
        m_windows.openNoteWindow(note.id, false, false, false);
}

void ManyNotesOpener::openNotesCascaded(const QList<QUuid> &noteIDs)
{
    // An empty list returns before the program is activated, so nothing comes forward for no
    // reason.
    if (noteIDs.isEmpty())
        return;
    m_windows.activateApplication();
    // The delayed step below runs when some of these windows may have been closed; a QPointer then
    // reads as null instead of dangling.
    QList<QPointer<NoteWindow>> opened;
    for (const QUuid &id : noteIDs) {
        m_windows.openNoteWindow(id, false, false, true);
        if (NoteWindow *noteWindow = m_windows.window(id))
            opened.append(noteWindow);
    }
    // A single note keeps the place it opened in and is only brought to the front.
    if (opened.size() < 2) {
        if (!opened.isEmpty())
            opened.constFirst()->makeKeyAndOrderFront();
        return;
    }

    const ScreenLayout layout = m_windows.screens();
    const QList<Rect> visibleFrames = layout.visibleFrames();
    const std::optional<qsizetype> index = NotePlacement::screenIndexForFrame(
        layout.frames(), layout.mainIndex, opened.constFirst()->frame());
    // The cascade goes on the screen of the first note, else on the main one. With no screen at
    // all the area is an empty rectangle.
    const Rect visible = index                 ? visibleFrames.at(*index)
                         : layout.mainScreen() ? layout.mainScreen()->visibleFrame
                                               : Rect();
    // The first note's size stands for all of them when the origins are worked out.
    const QList<Point> origins = NotePlacement::centredCascadeOrigins(
        visible, opened.size(), opened.constFirst()->frame().size);
    // Each window keeps its own size and only takes an origin. Slots and windows share their
    // index, so neither list may be filtered alone.
    QList<Rect> slots;
    for (qsizetype i = 0; i < opened.size(); ++i)
        slots.append(Rect(origins.at(i), opened.at(i)->frame().size));

    // The last window raised ends on top. For A, B and C the order is C, B, A, which leaves A in
    // front, the one that later takes the keyboard.
    const auto orderFrontLastToFirst = [opened] {
        for (auto it = opened.crbegin(); it != opened.crend(); ++it) {
            if (*it)
                (*it)->orderFrontRegardless();
        }
    };
    // Every note's record gets its slot, whichever flights end or are cut short.
    const auto storeFrames = [this, opened, slots] {
        // The slots are stored and not the present frames, which are still the stacked ones when
        // the flights begin. Windows closed meanwhile are passed over, and the rest go to the
        // store in one call.
        QHash<QUuid, Rect> frames;
        for (qsizetype i = 0; i < opened.size(); ++i) {
            if (const NoteWindow *noteWindow = opened.at(i); noteWindow && noteWindow->noteID)
                frames.insert(*noteWindow->noteID, slots.at(i));
        }
        m_store.applyWindowFrames(frames);
    };

    // With reduced motion the windows go straight to their slots, with no stacking, delay or
    // flight.
    if (AccessibilitySettings::reduceMotion()) {
        for (qsizetype i = 0; i < opened.size(); ++i)
            opened.at(i)->setFrame(slots.at(i));
        orderFrontLastToFirst();
        opened.constFirst()->makeKeyWindow();
        storeFrames();
        return;
    }

    // Stacked on the first slot, then spread out.
    for (const QPointer<NoteWindow> &noteWindow : opened)
        noteWindow->setFrame(Rect(slots.constFirst().origin, noteWindow->frame().size));
    orderFrontLastToFirst();
    // The lists and storeFrames are captured by value, because this method has returned when the
    // step runs.
    m_scheduler.schedule(Clock::seconds(spreadDelaySeconds), this, [opened, slots, storeFrames] {
        storeFrames();
        for (qsizetype i = 0; i < opened.size(); ++i) {
            NoteWindow *noteWindow = opened.at(i);
            // A closed window is skipped without moving the index, so the others still reach their
            // own slots.
            if (!noteWindow)
                continue;
            // The window owns its flight, so closing it in mid-flight ends the animation as well.
            auto *flight = new QVariantAnimation(noteWindow);
            flight->setDuration(flightMs);
            flight->setStartValue(0.0);
            flight->setEndValue(1.0);
            flight->setEasingCurve(QEasingCurve::InOutCubic);
            // Read after the delay, so a window moved meanwhile starts from where it stands.
            const Rect from = noteWindow->frame();
            const Rect to = slots.at(i);
            // Raised before the flight starts and lowered when it finishes, so it is above zero
            // during each frame the flight sets. A count, unlike a flag, stays right when flights
            // overlap.
            ++noteWindow->programmaticFrameFlightDepth;
            QObject::connect(flight, &QVariantAnimation::valueChanged, noteWindow,
                             [noteWindow, from, to](const QVariant &t) {
                                 noteWindow->setFrame(lerp(from, to, t.toDouble()));
                             });
            QObject::connect(flight, &QVariantAnimation::finished, noteWindow, [noteWindow, to] {
                // Sets the exact slot at the end, so that no rounding of the mixed values remains.
                noteWindow->setFrame(to);
                --noteWindow->programmaticFrameFlightDepth;
            });
            flight->start(QAbstractAnimation::DeleteWhenStopped);
        }
        if (NoteWindow *first = opened.constFirst())
            first->makeKeyWindow();
    });
}

void ManyNotesOpener::openManyNotes(const QList<QUuid> &noteIDs)
{
    // The screen in front before any note takes the keyboard from it.
    std::optional<ScreenInfo> screen = m_windows.room<ScreenArrangement>().arrangeTargetScreen();
    QList<QUuid> opened;
    for (const QUuid &id : noteIDs) {
        // A repeated note is opened again but listed once: A, B, A gives A and B, so B is the last
        // and gets the keyboard.
        if (m_windows.openNoteWindow(id, false, false, true) && m_windows.window(id) &&
            !opened.contains(id))
            opened.append(id);
    }
    if (opened.isEmpty())
        return;
    // The main screen stands in when no target was found. Without either, the notes stay where
    // they opened.
    if (!screen)
        screen = m_windows.screens().mainScreen();
    if (screen)
        m_windows.stack().arrangeOpenedNotes(opened, *screen);
    // Looked up again after the arranging, and made key last so that its window ends in front.
    if (NoteWindow *last = m_windows.window(opened.constLast()))
        last->makeKeyAndOrderFront();
}
