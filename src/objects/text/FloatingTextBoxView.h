#pragma once

#include "model/objects/FloatingTextBox.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/text/TextBoxGeometry.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <memory>

class FloatingObjectColorController;
struct FloatingObjectPalette;
class FloatingFootnoteBadgeView;
class FloatingReminderBadgeView;
class FloatingTextBoxControlsView;
class FloatingTextBoxEditor;
class QLineEdit;
class QMenu;
class Scheduler;
class TextBoxHost;

// A box of text over the note: an optional title band, the text in its editor, an optional
// caption below, a background with a border, the footnote and reminder badges at its right and
// the copy and settings buttons in its corner. Sent behind the text it shows only its selection;
// the note paints its body. It edits its text, title and caption in place and reports each
// change, move and command to its host.
class FloatingTextBoxView final : public FloatingObjectView
{
    Q_OBJECT

public:
    FloatingTextBoxView(const FloatingTextBox &record, TextBoxHost *host, Scheduler &scheduler);
    ~FloatingTextBoxView() override;

    QUuid boxID() const { return objectID(); }
    const FloatingTextBox &record() const { return m_record; }
    // The reconciler's update: an equal record does nothing.
    void update(const FloatingTextBox &record);
    using QWidget::update;

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QFont baseFont() const { return m_baseFont; }
    void setBaseFont(const QFont &font);
    // The font the text shows in: the record's own size, else the base font.
    QFont effectiveFont() const;

    // Geometry in the view's own coordinates (the frame's origin at 0, 0).
    int badgeCount() const;
    double badgeStripWidth() const { return TextBoxGeometry::badgeStripWidth(badgeCount()); }
    double captionBandHeight() const;
    Rect body() const;
    Rect captionRect() const;
    Rect titleRect() const;
    Rect titleStripRect() const;
    Rect editorArea() const;
    std::optional<Corner> resizeCorner(Point point) const;
    // The badges right of the body, 20 × 20 each, the reminder's first; none without them.
    std::optional<Rect> reminderBadgeFrame() const;
    // Where the footnote's balloon anchors.
    std::optional<Rect> footnoteBadgeFrame() const;
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override;

    // Editing (FloatingTextBoxView+Editing.cpp).
    bool isEditingMode() const { return m_editingMode; }
    bool isEditingTitle() const { return m_editingTitle; }
    bool isEditingCaption() const { return m_editingCaption; }
    void enterEditingMode();
    void leaveEditingMode();
    void beginTitleEditing();
    void endTitleEditing(bool commit);
    void beginCaptionEditing();
    void endCaptionEditing(bool commit);
    // A size rounded and held to 8 ... 48, or none for the note's size; reported when changed.
    void setFontSize(const std::optional<double> &size);
    void adjustFontSize(double delta);
    FloatingTextBoxEditor &editor() const { return *m_editor; }
    QLineEdit &titleEditor() const { return *m_titleEditor; }
    QLineEdit *captionEditor() const { return m_captionEditor; }
    FloatingTextBoxControlsView &controls() const { return *m_controls; }

    // The menu (FloatingTextBoxView+Menu.cpp): the short one behind the text. `toggles` is the
    // Ctrl of the right click, which puts the box into the multi-selection.
    std::unique_ptr<QMenu> makeContextMenu(const QPointF &point, bool toggles = false);
    // "Remove Reminder" for a box with a reminder, else "Set Reminder…", disabled while the
    // note has no reminders panel.
    void addReminderItem(QMenu &menu);
    void copyText() const;

    // FloatingObjectView
    QRectF bodyRect() const override;
    QWidget *hitTest(const QPointF &point) override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;
    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // The colour chosen for the object, which its accents follow; none while it follows the note.
    std::optional<QColor> overrideColor() const;

    // The host's cursor for a point of the view's widget, as the hit test sets it.
    std::optional<Qt::CursorShape> cursorAt(const QPointF &point) const;

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The view's own coordinates from the widget's, and back.
    Point toBox(const QPointF &widgetPoint) const;
    QRectF toWidget(const Rect &rect) const;
    void applyFont();
    void applyVisibility();
    void layOutEditor();
    void layOutTitleEditor();
    void layOutControls();
    void layOutBadges();
    void refreshEditorText();
    void editorTextChanged();
    void styleTitleEditor();
    void drawTitleBand(QPainter &painter) const;
    FloatingObjectColorController *colorController();
    FloatingObjectPalette objectPalette() const;
    QColor paletteControlColor() const;
    void popUpMenu(std::unique_ptr<QMenu> menu, const QPoint &globalPosition);
    void press(QMouseEvent &event, int clickCount);
    void beginResize(Corner corner, const QPointF &inParent);
    void pushGestureCursor(Qt::CursorShape shape);
    void popGestureCursor();
    void reportTextChange();

    FloatingTextBox m_record;
    TextBoxHost *m_host;
    QColor m_textColor;
    QFont m_baseFont;
    bool m_editingMode = false;
    bool m_editingTitle = false;
    bool m_editingCaption = false;
    bool m_suppressTextChange = false;
    // The next text change of this editing session starts a "Typing" step.
    bool m_typingStepStarts = true;
    FloatingTextBoxEditor *m_editor;
    QLineEdit *m_titleEditor;
    QLineEdit *m_captionEditor = nullptr;
    FloatingTextBoxControlsView *m_controls;
    FloatingFootnoteBadgeView *m_footnoteBadge;
    FloatingReminderBadgeView *m_reminderBadge;

    struct Press
    {
        QPointF inParent; // the press point in the parent's coordinates
        Rect frame;       // the frame at the press
        bool focusClick = false;
        bool leadsMultiSelection = false;
        std::optional<Corner> corner;
    };
    std::optional<Press> m_press;
    bool m_pushedCursor = false;
};
