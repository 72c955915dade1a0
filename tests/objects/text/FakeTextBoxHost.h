/*
 * Stands in for the host of a text box view, so that a test needs no note behind it. Commands and
 * gestures append a short tag to one list in the order they arrive, some with their argument, and
 * a test compares that list. Questions get fixed answers, apart from the two values a test can set
 * beforehand.
 */
#pragma once

#include "objects/text/FloatingTextBoxView.h"
#include "objects/text/TextBoxHost.h"

#include <QtCore/QStringList>
#include <QtGui/QColor>

// A host that records what a view reports, for views tested on their own.
struct FakeTextBoxHost final : TextBoxHost
{
    // The id is ignored, so one flag answers for every text box.
    bool hasEnabledReminder(const QUuid &) const override { return reminder; }
    std::optional<QUuid> reminderOf(const QUuid &) const override { return std::nullopt; }
    bool offersReminderPanel() const override { return true; }
    void openReminderPanel(FloatingTextBoxView &) override
    {
        calls << QStringLiteral("openReminderPanel");
    }
    void removeReminder(const QUuid &) override { calls << QStringLiteral("removeReminder"); }
    double noteTextOpacity() const override { return textOpacity; }
    std::optional<QColor> notePaperColor() const override { return std::nullopt; }
    // A view gets no undo history from this host and has to work without one.
    NoteUndo *undoManager() const override { return nullptr; }
    bool leadsMultiSelection(const QUuid &) const override { return false; }
    void selectFromView(FloatingTextBoxView &, bool toggles) override
    {
        calls << (toggles ? QStringLiteral("toggle") : QStringLiteral("select"));
    }
    void textDidChange(FloatingTextBoxView &view, bool starts) override
    {
        // The text is read from the view's record at the time of the call, and the flag prints as
        // 1 or 0: "Hi" with starts set gives "text:Hi:1".
        calls << QStringLiteral("text:%1:%2").arg(view.record().text).arg(starts);
    }
    void setTitle(FloatingTextBoxView &, const std::optional<QString> &title) override
    {
        calls << QStringLiteral("title:%1").arg(title.value_or(QStringLiteral("<none>")));
    }
    void removeTitle(FloatingTextBoxView &) override { calls << QStringLiteral("removeTitle"); }
    void setCaption(FloatingTextBoxView &, const std::optional<QString> &caption) override
    {
        calls << QStringLiteral("caption:%1").arg(caption.value_or(QStringLiteral("<none>")));
    }
    void setFontSize(FloatingTextBoxView &, const std::optional<double> &size) override
    {
        // QString::number() drops trailing zeros, so 12.0 is recorded as "size:12" and 14.5 as
        // "size:14.5".
        calls << QStringLiteral("size:%1").arg(size ? QString::number(*size)
                                                    : QStringLiteral("<none>"));
    }
    void setColor(FloatingTextBoxView &, FloatingObjectColorTheme, const std::optional<QString> &,
                  const QString &) override
    {
        // Neither theme nor hex value is kept; a test can only tell that a colour was chosen.
        calls << QStringLiteral("color");
    }
    void toggleBackground(FloatingTextBoxView &) override { calls << QStringLiteral("background"); }
    void toggleBehindText(FloatingTextBoxView &) override { calls << QStringLiteral("behind"); }
    void toggleLinking(FloatingTextBoxView &) override { calls << QStringLiteral("linking"); }
    void toggleFootnote(FloatingTextBoxView &) override { calls << QStringLiteral("footnote"); }
    void openFootnote(FloatingTextBoxView &) override { calls << QStringLiteral("openFootnote"); }
    void duplicate(FloatingTextBoxView &) override { calls << QStringLiteral("duplicate"); }
    void deleteWithConfirmation(FloatingTextBoxView &) override
    {
        calls << QStringLiteral("delete");
    }
    void beginGesture(FloatingTextBoxView &) override { calls << QStringLiteral("begin"); }
    // The point is dropped, but each report adds its own entry, so the number of live moves can be
    // counted.
    void moveLive(FloatingTextBoxView &, Point) override { calls << QStringLiteral("move"); }
    void resizeLive(FloatingTextBoxView &, const Rect &) override
    {
        calls << QStringLiteral("resize");
    }
    void endGesture(FloatingTextBoxView &, bool) override { calls << QStringLiteral("end"); }
    void openLink(const QString &link) override { calls << QStringLiteral("open:") + link; }
    void refreshWrap() override { calls << QStringLiteral("wrap"); }
    // Leaves no entry, so an expected list need not allow for focus returning to the note.
    void focusNote() override {}

    bool reminder = false;
    double textOpacity = 1;
    // Nothing here clears the list; a test interested only in later calls has to do so itself.
    QStringList calls;
};
