#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class FloatingTextBoxView;
class NoteUndo;
class QColor;

// What a text box view asks of the note that holds it. The view never changes the model: it
// reports every change here, and the host stores it with undo and hands it to the note.
class TextBoxHost
{
public:
    virtual ~TextBoxHost() = default;

    // What the view reads.
    virtual bool hasEnabledReminder(const QUuid &boxID) const = 0;
    // The box's reminder, enabled or not; none without one or outside a note.
    virtual std::optional<QUuid> reminderOf(const QUuid &boxID) const = 0;
    // Whether the note has a reminders panel to open for the box.
    virtual bool offersReminderPanel() const = 0;
    // Opens the note's reminders panel for the box, named by its title or its kind.
    virtual void openReminderPanel(FloatingTextBoxView &view) = 0;
    virtual void removeReminder(const QUuid &reminderID) = 0;
    virtual double noteTextOpacity() const = 0;
    virtual std::optional<QColor> notePaperColor() const = 0;
    virtual NoteUndo *undoManager() const = 0;
    // The box belongs to a floating multi-selection of two or more objects.
    virtual bool leadsMultiSelection(const QUuid &boxID) const = 0;

    // Selection: the box alone, or toggled in the multi-selection.
    virtual void selectFromView(FloatingTextBoxView &view, bool toggles) = 0;
    // The view's record already holds the typed text and its links. The first change of an
    // editing session starts a "Typing" step; the others join it.
    virtual void textDidChange(FloatingTextBoxView &view, bool startsTypingStep) = 0;

    // Commands of the menus, the editors and the accessibility actions.
    virtual void setTitle(FloatingTextBoxView &view, const std::optional<QString> &title) = 0;
    virtual void removeTitle(FloatingTextBoxView &view) = 0;
    virtual void setCaption(FloatingTextBoxView &view, const std::optional<QString> &caption) = 0;
    virtual void setFontSize(FloatingTextBoxView &view, const std::optional<double> &size) = 0;
    virtual void setColor(FloatingTextBoxView &view, FloatingObjectColorTheme theme,
                          const std::optional<QString> &customHex, const QString &actionName) = 0;
    virtual void toggleBackground(FloatingTextBoxView &view) = 0;
    virtual void toggleBehindText(FloatingTextBoxView &view) = 0;
    virtual void toggleLinking(FloatingTextBoxView &view) = 0;
    virtual void toggleFootnote(FloatingTextBoxView &view) = 0;
    virtual void openFootnote(FloatingTextBoxView &view) = 0;
    virtual void duplicate(FloatingTextBoxView &view) = 0;
    virtual void deleteWithConfirmation(FloatingTextBoxView &view) = 0;

    // Gestures: live steps move only the view's frame; the end stores it as one step.
    virtual void beginGesture(FloatingTextBoxView &view) = 0;
    virtual void moveLive(FloatingTextBoxView &view, Point proposedOrigin) = 0;
    virtual void resizeLive(FloatingTextBoxView &view, const Rect &proposedFrame) = 0;
    virtual void endGesture(FloatingTextBoxView &view, bool resized) = 0;

    virtual void openLink(const QString &destination) = 0;
    // The view's shape changed outside a gesture (a caption editor came or went).
    virtual void refreshWrap() = 0;
    // Takes the keyboard back to the note's text (ends the box's editing).
    virtual void focusNote() = 0;
};
