/*
 * Sets up the text box view, keeps it in step with its record and works out where its parts go.
 * New state arrives through update(), which swaps the record in first and then refreshes only what
 * differs. Geometry is computed afresh from the frame and the record in box coordinates, with the
 * origin at the frame's top-left, and converted by toWidget() when child widgets are placed. Most
 * layout starts from body(), so the title, caption, badges and controls move together with it.
 */
#include "objects/text/FloatingTextBoxView.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "model/values/AssignIfChanged.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/text/FloatingTextBoxControlsView.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/TextBoxHost.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

// Room around the frame for the corner handles and the controls' reach.
constexpr double viewOutset = 8;

} // namespace

FloatingTextBoxView::FloatingTextBoxView(const FloatingTextBox &record, TextBoxHost *host,
                                         Scheduler &scheduler)
    : FloatingObjectView(record.id), m_record(record), m_host(host),
      m_textColor(QGuiApplication::palette().color(QPalette::WindowText)),
      m_baseFont(Fonts::system(14)), m_editor(new FloatingTextBoxEditor(this)),
      m_titleEditor(new QLineEdit(this)),
      m_controls(new FloatingTextBoxControlsView(scheduler, this)),
      m_footnoteBadge(new FloatingFootnoteBadgeView(this)),
      m_reminderBadge(new FloatingReminderBadgeView(this))
{
    setOutset(viewOutset);
    // Raises undersized records to the minimum body size for display; m_record keeps the stored
    // width and height.
    setFrame({record.x, record.y, std::max(record.width, TextBoxGeometry::minimumBodyWidth),
              std::max(record.height, TextBoxGeometry::minimumBodyHeight)});

    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setAttribute(Qt::WA_TranslucentBackground);
    m_editor->setStyleSheet(QStringLiteral("background: transparent"));
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setLineWrapMode(QTextEdit::WidgetWidth);
    m_editor->document()->setDocumentMargin(2);
    m_editor->setReadOnly(true);
    m_editor->setTextInteractionFlags(Qt::NoTextInteraction);
    // A request to edit a link first puts the box into editing mode, which does nothing if it is
    // already there or behind the text.
    m_editor->beginHyperlinkEditing = [this] {
        enterEditingMode();
    };
    m_editor->openLink = [this](const QString &link) {
        if (m_host)
            m_host->openLink(link);
    };
    // Makes the next change count as the start of a new typing step in editorTextChanged().
    m_editor->breakUndoCoalescing = [this] {
        m_typingStepStarts = true;
    };
    m_editor->nameUndoAction = [this](const QString &name) {
        if (NoteUndo *undo = m_host ? m_host->undoManager() : nullptr)
            NoteUndoRegistration::setActionName(*undo, name);
    };
    // Filled before textChanged is connected, so loading the record is not reported to the host as
    // typing.
    m_editor->setTextWithLinks(record.text, record.hyperlinks);
    connect(m_editor, &QTextEdit::textChanged, this, &FloatingTextBoxView::editorTextChanged);

    m_titleEditor->setFrame(false);
    m_titleEditor->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_titleEditor->setFont(Fonts::system(15, QFont::DemiBold));
    m_titleEditor->setPlaceholderText(tr("Title"));
    m_titleEditor->setStyleSheet(QStringLiteral("background: transparent"));
    m_titleEditor->hide();
    m_titleEditor->installEventFilter(this);
    connect(m_titleEditor, &QLineEdit::returnPressed, this, [this] { endTitleEditing(true); });
    // Return triggers both signals. The first handler clears m_editingTitle, and this check then
    // lets the second pass without effect.
    connect(m_titleEditor, &QLineEdit::editingFinished, this, [this] {
        if (m_editingTitle)
            endTitleEditing(true);
    });

    m_controls->onCopy = [this] {
        copyText();
    };
    m_controls->onMenu = [this](const QPoint &globalPosition) {
        popUpMenu(makeContextMenu(QPointF(mapFromGlobal(globalPosition))), globalPosition);
    };

    m_footnoteBadge->onClick = [this] {
        if (m_host)
            m_host->openFootnote(*this);
    };

    // Runs last because these steps read the record, the text colour and the child widgets set up
    // above.
    applyVisibility();
    styleTitleEditor();
    applyFont();
    layOutEditor();
    layOutControls();
}

FloatingTextBoxView::~FloatingTextBoxView()
{
    // The override cursor belongs to the application, so it would outlive a box destroyed during a
    // gesture.
    popGestureCursor();
}

void FloatingTextBoxView::update(const FloatingTextBox &record)
{
    if (record == m_record)
        return;
    // The helpers called below read m_record, so the new state must be in place before them; old
    // is kept to tell what changed.
    const FloatingTextBox old = std::exchange(m_record, record);
    // Compares with the editor's text, not the old record's. When typed text comes back from the
    // host the editor already shows it, and setting it again is avoided.
    if (m_editor->plainText() != record.text || old.hyperlinks != record.hyperlinks)
        refreshEditorText();
    if (old.fontSize != record.fontSize)
        applyFont();
    if (old.hasBorder != record.hasBorder || old.title != record.title ||
        old.caption != record.caption || old.isBehindText != record.isBehindText)
        QWidget::update();
    if (old.title != record.title || old.footnoteID != record.footnoteID)
        layOutEditor();
    if (old.isBehindText != record.isBehindText) {
        // A box behind the text cannot be edited, so body editing stops and a title still being
        // typed is committed instead of lost.
        if (record.isBehindText) {
            leaveEditingMode();
            endTitleEditing(true);
        }
        applyVisibility();
    }
    layOutControls();
    updateAccessibility();
}

void FloatingTextBoxView::refreshEditorText()
{
    // Keeps editorTextChanged() from treating text that came from the record as the user's typing
    // and sending it back to the host.
    m_suppressTextChange = true;
    m_editor->setTextWithLinks(m_record.text, m_record.hyperlinks);
    m_suppressTextChange = false;
}

void FloatingTextBoxView::setTextColor(const QColor &color)
{
    // Done before the early return, as the paper colour can change while the text colour stays the
    // same.
    if (m_host)
        m_editor->setHyperlinkPaperColor(m_host->notePaperColor());
    if (!assignIfChanged(m_textColor, color))
        return;
    applyFont();
    styleTitleEditor();
    layOutBadges();
    QWidget::update();
}

void FloatingTextBoxView::setBaseFont(const QFont &font)
{
    if (assignIfChanged(m_baseFont, font))
        applyFont();
}

QFont FloatingTextBoxView::effectiveFont() const
{
    // A missing, non-finite or non-positive size falls back to the base font, so a bad value in a
    // record never reaches Fonts::sized().
    if (!m_record.fontSize || !std::isfinite(*m_record.fontSize) || *m_record.fontSize <= 0)
        return m_baseFont;
    return Fonts::sized(m_baseFont, *m_record.fontSize);
}

void FloatingTextBoxView::applyFont()
{
    // Restyling the document may raise textChanged although no text was typed; the flag keeps that
    // from the host.
    m_suppressTextChange = true;
    m_editor->applyStyle(effectiveFont(), m_textColor);
    m_suppressTextChange = false;
}

void FloatingTextBoxView::applyVisibility()
{
    m_editor->setVisible(!m_record.isBehindText);
    m_titleEditor->setVisible(!m_record.isBehindText && m_editingTitle);
    m_controls->setVisible(!m_record.isBehindText);
}

// Geometry

Point FloatingTextBoxView::toBox(const QPointF &widgetPoint) const
{
    // The frame sits inside a larger widget that leaves room for handles and controls, so its
    // top-left is subtracted here and added back in toWidget().
    return Point::from(widgetPoint - frameInWidget().topLeft());
}

QRectF FloatingTextBoxView::toWidget(const Rect &rect) const
{
    return QRectF(rect.minX(), rect.minY(), rect.width(), rect.height())
        .translated(frameInWidget().topLeft());
}

int FloatingTextBoxView::badgeCount() const
{
    if (m_record.isBehindText)
        return 0;
    // Gives 0 to 2, one for an enabled reminder and one for a footnote; behind the text it is 0
    // because no badges are shown there.
    return (m_host && m_host->hasEnabledReminder(boxID()) ? 1 : 0) + (m_record.footnoteID ? 1 : 0);
}

double FloatingTextBoxView::captionBandHeight() const
{
    // The caption wraps within the frame's width less both insets and the badge strip, so its
    // height depends on the badges as well as on its text.
    return TextBoxGeometry::captionBand(
        m_record.caption, frame().width() - 2 * TextBoxGeometry::inset - badgeStripWidth());
}

Rect FloatingTextBoxView::body() const
{
    return TextBoxGeometry::body(frame().size, badgeStripWidth(), captionBandHeight());
}

QRectF FloatingTextBoxView::bodyRect() const
{
    return toWidget(body());
}

Rect FloatingTextBoxView::captionRect() const
{
    const double band = captionBandHeight();
    if (band <= 0)
        return {};
    const Rect b = body();
    // The band includes a gap of 6 under the body: a band of 28 gives a rectangle 22 high that
    // starts 6 below it. beginCaptionEditing() uses the same offset.
    return {b.minX(), b.maxY() + 6, b.width(), band - 6};
}

Rect FloatingTextBoxView::titleRect() const
{
    if (!m_record.title)
        return {};
    const Rect b = body();
    using namespace TextBoxGeometry;
    return {b.minX() + editorMargin, b.minY() + editorMargin, b.width() - 2 * editorMargin,
            titleHeight};
}

Rect FloatingTextBoxView::titleStripRect() const
{
    if (!m_record.title || m_editingTitle)
        return {};
    const Rect b = body();
    // Reaches from the body's top to where the text begins. It is empty while the title is edited,
    // so the strip then takes no drags or clicks.
    return {b.minX(), b.minY(), b.width(), std::max(0.0, editorArea().minY() - b.minY())};
}

Rect FloatingTextBoxView::editorArea() const
{
    // Room for the title is also reserved while one is being typed into a box that has none.
    return TextBoxGeometry::editorArea(body(), m_record.title.has_value() || m_editingTitle);
}

std::optional<Corner> FloatingTextBoxView::resizeCorner(Point point) const
{
    return TextBoxGeometry::cornerAt(body(), point);
}

std::optional<Rect> FloatingTextBoxView::reminderBadgeFrame() const
{
    if (m_record.isBehindText || !m_host || !m_host->hasEnabledReminder(boxID()))
        return std::nullopt;
    const Rect b = body();
    // Rounded to whole units: a body ending at 200.4 across and 100 down puts the badge at 208,
    // 75.
    return Rect{std::round(b.maxX() + 8), std::round(b.maxY() - 25), TextBoxGeometry::badgeSize,
                TextBoxGeometry::badgeSize};
}

std::optional<Rect> FloatingTextBoxView::footnoteBadgeFrame() const
{
    if (m_record.isBehindText || !m_record.footnoteID)
        return std::nullopt;
    const Rect b = body();
    // With a reminder present the footnote badge moves one step to the right; alone it takes the
    // reminder's place.
    const double advance = reminderBadgeFrame() ? TextBoxGeometry::badgeAdvance : 0;
    return Rect{std::round(b.maxX() + 8) + advance, std::round(b.maxY() - 25),
                TextBoxGeometry::badgeSize, TextBoxGeometry::badgeSize};
}

// Layout

void FloatingTextBoxView::resizeEvent(QResizeEvent *event)
{
    FloatingObjectView::resizeEvent(event);
    layOutEditor();
    layOutControls();
}

void FloatingTextBoxView::layOutEditor()
{
    m_editor->setGeometry(toWidget(editorArea()).toRect());
    layOutTitleEditor();
}

void FloatingTextBoxView::layOutTitleEditor()
{
    const Rect b = body();
    using namespace TextBoxGeometry;
    // Computed here because titleRect() is empty for an untitled box, which still needs a field to
    // type in. The width stays at least 40 even in a narrow body.
    if (m_editingTitle)
        m_titleEditor->setGeometry(
            toWidget({b.minX() + editorMargin, b.minY() + editorMargin,
                      std::max(b.width() - 2 * editorMargin, 40.0), titleHeight})
                .toRect());
    else
        m_titleEditor->setGeometry(toWidget(titleRect()).toRect());
}

void FloatingTextBoxView::layOutControls()
{
    const Rect b = body();
    m_controls->setVisible(!m_record.isBehindText);
    m_controls->setAccent(paletteControlColor());
    // Placed from the body's bottom-right corner: with that corner at 300, 200 the controls start
    // at 250, 176.
    m_controls->setGeometry(
        toWidget({b.maxX() - 50, b.maxY() - 24, FloatingTextBoxControlsView::width,
                  FloatingTextBoxControlsView::height})
            .toRect());
    layOutBadges();
}

void FloatingTextBoxView::layOutBadges()
{
    const auto place = [this](FloatingBadgeView &badge, const std::optional<Rect> &frame) {
        badge.setVisible(frame.has_value());
        // toAlignedRect() rounds outwards, so no edge of a badge is cut off.
        if (frame)
            badge.setGeometry(toWidget(*frame).toAlignedRect());
    };
    place(*m_footnoteBadge, footnoteBadgeFrame());
    place(*m_reminderBadge, reminderBadgeFrame());
    m_footnoteBadge->accent = m_textColor;
    m_footnoteBadge->update();
    m_reminderBadge->update();
}

void FloatingTextBoxView::styleTitleEditor()
{
    QPalette colors = m_titleEditor->palette();
    QColor text = m_textColor;
    text.setAlphaF(0.9);
    QColor placeholder = m_textColor;
    placeholder.setAlphaF(0.45);
    colors.setColor(QPalette::Text, text);
    colors.setColor(QPalette::PlaceholderText, placeholder);
    m_titleEditor->setPalette(colors);
}

void FloatingTextBoxView::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = m_editor->verticalScrollBar();
    // Outside editing the box receives the wheel itself, so it passes the event to the editor if
    // there is text to scroll. Otherwise the event is ignored, which lets Qt offer it to the
    // parent.
    if (!m_editingMode && !m_record.isBehindText && bar->maximum() > 1) {
        QCoreApplication::sendEvent(m_editor->viewport(), event);
        return;
    }
    event->ignore();
}

void FloatingTextBoxView::activateFromKeyboard(bool)
{
    if (!m_record.isBehindText)
        enterEditingMode();
}
