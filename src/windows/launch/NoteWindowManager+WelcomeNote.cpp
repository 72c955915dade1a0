/*
 * Makes the welcome note of a first launch and later settles its wording. The note starts with a
 * text that promises a tour; settling swaps in the text without it, provided the user has not
 * changed the note. Both steps style the heading through the same restamp, and the wording helpers
 * serve as content and as the test for an untouched note, so text and comparison change together.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/placement/ScreenLayout.h"

#include <QtCore/QCoreApplication>

namespace {

// In from the left and top edges of the screen under the pointer.
constexpr double welcomeNoteInset = 24;

QString welcomeHeading()
{
    return QCoreApplication::translate("WelcomeNote", "Welcome to Mirvo.");
}

QString welcomeBody(bool withTour)
{
    const QString basics = QCoreApplication::translate(
        "WelcomeNote", "This is a note. Type anywhere in it, drag it by its top edge and resize "
                       "it from a corner. It keeps itself: there is nothing to save.");
    const QString next =
        withTour ? QCoreApplication::translate("WelcomeNote",
                                               "A short tour shows you around in a moment.")
                 : QCoreApplication::translate(
                       "WelcomeNote", "New notes, hidden notes and settings are in the Mirvo menu "
                                      "of the tray.");
    return basics + u"\n\n" + next;
}

QString welcomeText(bool withTour)
{
    return welcomeHeading() + u'\n' + welcomeBody(withTour);
}

} // namespace

std::optional<QUuid> NoteWindowManager::ensureWelcomeNote()
{
    // Once shown, never again: a user who deleted every note wants an empty desktop.
    if (m_store.preferences().hasShownWelcomeNote)
        return std::nullopt;
    if (m_store.notes().isEmpty())
        return makeWelcomeNote();
    // Notes already exist, so the welcome is marked as shown without being made; deleting them all
    // later will not bring it up.
    AppPreferences preferences = m_store.preferences();
    preferences.hasShownWelcomeNote = true;
    m_store.setPreferences(preferences);
    return std::nullopt;
}

QUuid NoteWindowManager::makeWelcomeNote()
{
    const Size size = nextNewNoteFrame().size;
    // Used as it stands when no screen is found under the pointer.
    Rect frame(Point{welcomeNoteInset, welcomeNoteInset}, size);
    if (const std::optional<ScreenInfo> screen = screens().screenUnderPointer()) {
        // Screen space grows upward: the top edge is the visible frame's maxY.
        const Rect &visible = screen->visibleFrame;
        // The origin is the lower left corner, so the height is taken off too. With maxY 1000 and
        // height 300, y is 1000 - 24 - 300 = 676, which puts the top edge at 976, 24 below the
        // screen's.
        frame.origin = {visible.minX() + welcomeNoteInset,
                        visible.maxY() - welcomeNoteInset - size.height};
    }
    const NoteRecord created = m_store.createNote(frame);
    m_store.updateNote(created.id, true, [this](NoteRecord &note) {
        note.text = welcomeText(true);
        restampWelcomeNote(note);
    });
    onboardingWelcomeNoteID = created.id;
    welcomeNoteIDForThemeRestamp = created.id;
    AppPreferences preferences = m_store.preferences();
    preferences.hasShownWelcomeNote = true;
    m_store.setPreferences(preferences);
    qCInfo(lcWindows) << "welcome note made for a first launch";
    return created.id;
}

void NoteWindowManager::restampWelcomeNote(NoteRecord &record) const
{
    const QString heading = welcomeHeading();
    if (!record.text.startsWith(heading))
        return;
    // Starts from the stored rich text if it can be read, otherwise from the plain body, so a note
    // without styling can be stamped too.
    AttributedText text =
        StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2, record.richTextData)
            .value_or(AttributedText(record.text));
    if (text.text() != record.text)
        return; // rich text that no longer matches the body is left alone
    const AppPreferences &preferences = m_store.preferences();
    const Rgb ink = preferences.isDarkMode ? Rgb{1, 1, 1, 0.92} : Rgb{0.1, 0.1, 0.1, 1};
    // The three attributes cover the heading only; the body keeps what it had.
    text.setAttribute(TextAttribute::FontWeight, qint64(700), 0, heading.size());
    text.setAttribute(TextAttribute::FontSize, preferences.defaultFontSize, 0, heading.size());
    text.setAttribute(TextAttribute::ForegroundColor, ink, 0, heading.size());
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    record.richTextData.reset();
}

void NoteWindowManager::settleOnboardingWelcomeNote()
{
    // Taken and cleared in one step, so a second call finds nothing to settle.
    const std::optional<QUuid> noteID = std::exchange(onboardingWelcomeNoteID, {});
    if (!noteID)
        return;
    const std::optional<NoteRecord> record = m_store.noteByID(*noteID);
    // The comparison is exact: one typed character is enough to leave the note as the user has it.
    if (!record || record->isLocked || record->text != welcomeText(true))
        return;
    m_store.updateNote(*noteID, false, [this](NoteRecord &settled) {
        settled.text = welcomeText(false);
        // The old rich text still holds the previous body. Left in place, it would fail the match
        // in restampWelcomeNote and the new heading would stay unstyled.
        settled.richTextDataV2.reset();
        settled.richTextData.reset();
        restampWelcomeNote(settled);
    });
}
