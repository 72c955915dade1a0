#pragma once

#include "model/objects/FloatingTextBox.h"
#include "objects/hosting/KindSlotHosting.h"
#include "objects/text/TextBoxHost.h"

#include <QtCore/QHash>

class FloatingObjectHost;
class FloatingTextBoxView;
class MirvoTextView;
class QPainter;

// Text boxes on a note's text view: the kind's slot with the box views, and every operation
// the views, the Delete key and the insert command use. Each change goes through the slot's
// apply, one named undo step that reaches the note through the change callback. A box that
// links its contents carries the objects whose centres lie in its body when it moves.
class TextBoxHosting final : public KindSlotHosting<FloatingTextBox, FloatingTextBoxView>,
                             public TextBoxHost
{
    Q_OBJECT

public:
    // Installs the kind on the host; the hosting lives as long as its slot.
    static TextBoxHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static TextBoxHosting *of(const FloatingObjectHost &host);

    // A 200 × 100 box at a free spot of the visible text, selected and brought into view on the
    // next turn; none when the note cannot take one.
    std::optional<QUuid> insert();
    // Deletes the selected box after the question a footnote or reminder asks; false when no
    // box is selected.
    bool deleteSelected();
    void insertFootnote(const QUuid &id);
    void removeFootnote(const QUuid &id);
    // Puts the box on the clipboard with the objects lying on its view and their files, and its
    // footnote; false without the box.
    bool copy(const QUuid &id) const;

    // Geometry.
    int badgeCount(const FloatingTextBox &box) const;
    Rect frameFor(const FloatingTextBox &box) const;
    Rect constrainedFrame(const Rect &proposed, double badgeStrip) const;
    // The body of a view in the text view's coordinates.
    Rect bodyFrame(const FloatingTextBoxView &view) const;
    // The ids of the objects of the linkable kinds whose view centres lie in the rectangle,
    // leaving out one text box.
    QList<QUuid> containedLinkableObjectIDs(const Rect &rect, const QUuid &excluded) const;
    // Stacks the views by frame area, the largest in front; a repeat with the same order does
    // nothing.
    void restackViews();
    // Paints the bodies of the boxes behind the text within a rectangle of the text view.
    void paintBehindText(QPainter &painter, const QRectF &dirty) const;
    // The innermost box behind the text under a point of the text view.
    FloatingTextBoxView *behindTextViewAt(const QPointF &point) const;
    // Gives every view the note's colour and font again.
    void refreshAppearance();

    // Whether an enabled reminder of the note points at a box; tests lend their own, the
    // note window's reminders answer otherwise.
    std::function<bool(const QUuid &boxID)> hasAnchoredReminder;

    // TextBoxHost
    bool hasEnabledReminder(const QUuid &boxID) const override;
    std::optional<QUuid> reminderOf(const QUuid &boxID) const override;
    bool offersReminderPanel() const override;
    void openReminderPanel(FloatingTextBoxView &view) override;
    void removeReminder(const QUuid &reminderID) override;
    double noteTextOpacity() const override;
    std::optional<QColor> notePaperColor() const override;
    NoteUndo *undoManager() const override;
    bool leadsMultiSelection(const QUuid &boxID) const override;
    void selectFromView(FloatingTextBoxView &view, bool toggles) override;
    void textDidChange(FloatingTextBoxView &view, bool startsTypingStep) override;
    void setTitle(FloatingTextBoxView &view, const std::optional<QString> &title) override;
    void removeTitle(FloatingTextBoxView &view) override;
    void setCaption(FloatingTextBoxView &view, const std::optional<QString> &caption) override;
    void setFontSize(FloatingTextBoxView &view, const std::optional<double> &size) override;
    void setColor(FloatingTextBoxView &view, FloatingObjectColorTheme theme,
                  const std::optional<QString> &customHex, const QString &actionName) override;
    void toggleBackground(FloatingTextBoxView &view) override;
    void toggleBehindText(FloatingTextBoxView &view) override;
    void toggleLinking(FloatingTextBoxView &view) override;
    void toggleFootnote(FloatingTextBoxView &view) override;
    void openFootnote(FloatingTextBoxView &view) override;
    void duplicate(FloatingTextBoxView &view) override;
    void deleteWithConfirmation(FloatingTextBoxView &view) override;
    void beginGesture(FloatingTextBoxView &view) override;
    void moveLive(FloatingTextBoxView &view, Point proposedOrigin) override;
    void resizeLive(FloatingTextBoxView &view, const Rect &proposedFrame) override;
    void endGesture(FloatingTextBoxView &view, bool resized) override;
    void openLink(const QString &destination) override;
    void refreshWrap() override;
    void focusNote() override;

private:
    template<class> friend struct KindInstall;
    TextBoxHosting(FloatingObjectHost &host, Slot &slot);
    FloatingTextBoxView *makeView(const FloatingTextBox &record);
    void dress(FloatingTextBoxView &view) const;
    void change(FloatingTextBoxView &view, const QString &actionName,
                const std::function<void(FloatingTextBox &)> &edit);
    void deleteBox(const QUuid &id);
    // Moves the records of the linked objects by the offset, kind by kind.
    void commitLinkedObjectMove(Point offset, const QHash<QUuid, Point> &starts);
    void resetLinkedMove();
    void raiseTitle();

    MirvoTextView &m_textView;
    QList<QUuid> m_zOrderSignature;
    // One linked move at a time.
    std::optional<Point> m_linkedStartBoxOrigin;
    QHash<QUuid, Point> m_linkedStartViewOrigins;
    QHash<QUuid, Point> m_linkedStartModelPositions;
};
