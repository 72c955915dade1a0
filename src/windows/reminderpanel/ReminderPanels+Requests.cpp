/*
 * Connects the floating objects and the reminder suggestions of a note's text view to
 * showReminderPanel. The callbacks sit on objects reached through the text view, so each view the
 * surface builds has to be connected anew. They hold guarded pointers and look up the note id when
 * a request comes, not when they are set, so a request after the window or the panels are gone
 * does nothing.
 */
#include "windows/reminderpanel/ReminderPanels.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/suggest/ReminderSuggestController.h"
#include "model/note/ReminderAnchor.h"
#include "model/values/Identifier.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowWidget.h"

void ReminderPanels::connectReminderPanelRequests(NoteWindow &noteWindow)
{
    auto *surface = asWidget(&noteWindow)->findChild<NoteEditorSurface *>();
    if (!surface || !m_windows.offersReminderPanel())
        return;
    const QPointer<ReminderPanels> self(this);
    const auto connectView = [self, &noteWindow](MirvoTextView *textView) {
        // The closure below also holds the plain note window pointer, which may be read only while
        // this guard on its widget is still set.
        const QPointer<QWidget> window(asWidget(&noteWindow));
        const auto noteOf = [window, note = &noteWindow]() -> std::optional<QUuid> {
            return window ? noteWindowNoteID(*note) : std::nullopt;
        };
        FloatingSelection &objects = FloatingSelection::of(*textView);
        objects.openFloatingObjectReminderPanel = [self, noteOf](const ReminderAnchor &anchor,
                                                                 const QString &label) {
            const std::optional<QUuid> noteID = noteOf();
            if (!self || !noteID)
                return;
            const QString preview = reminderAnchorPreviewText(label);
            self->showReminderPanel(
                *noteID, ReminderAnchorContext{
                             anchor, preview.isEmpty() ? std::nullopt : std::optional(preview),
                             std::nullopt, std::nullopt});
        };
        // A text request stands for a new anchor and names no reminder to edit. It counts as a
        // handoff exactly when it carries a draft. Since anchorHasReminder never matches a text
        // range, the context reaches the panel whole even when the note already has reminders.
        if (ReminderSuggestController *suggestions = ReminderSuggestController::of(*textView))
            suggestions->showReminderPanel =
                [self, noteOf](const ReminderSuggestController::PanelRequest &request) {
                    const std::optional<QUuid> noteID = noteOf();
                    if (!self || !noteID)
                        return;
                    // The confirm bar's "More options…" hands its schedule over.
                    self->showReminderPanel(
                        *noteID,
                        ReminderAnchorContext{
                            {ReminderAnchor::Kind::textRange, Identifier::make(), {}},
                            request.anchorTextPreview,
                            request.pendingTextRange,
                            request.inlineSourceText},
                        request.draft, std::nullopt, request.draft.has_value());
                };
    };
    // The text view may come later, when the window is first seen, and again after a lock.
    connect(surface, &NoteEditorSurface::textViewBuilt, this,
            [surface, connectView] { connectView(surface->builtTextView()); });
    // The signal reports only builds from now on, so a view that already exists is connected by
    // hand.
    if (MirvoTextView *built = surface->builtTextView())
        connectView(built);
}
