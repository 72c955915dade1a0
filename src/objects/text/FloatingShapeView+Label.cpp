/*
 * Runs the label's inline editing and works out the font that fits it. beginLabelEditing loads the
 * record's text into the editor, places it and gives it the focus; finishLabelEditing puts it away
 * and either stores the trimmed text or drops it. m_editingText is set between the two and decides
 * whether layoutLabelEditor does anything. The painter uses the same fitting and font rounding,
 * which keeps the drawn label and the edited one at the same size.
 */
#include "objects/text/FloatingShapeView.h"

#include "editor/textview/TextScrollGuard.h"
#include "objects/text/FloatingShapeLabelEditor.h"
#include "objects/text/ShapeHosting.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextCursor>
#include <cmath>

using namespace ShapeGeometry;

namespace {

constexpr int wrapFlags = Qt::AlignHCenter | Qt::TextWordWrap;

} // namespace

Rect FloatingShapeView::labelRect() const
{
    return ShapeLabelLayout::labelRect(m_record.kind, bodySize());
}

QFont FloatingShapeView::labelFontAt(double pointSize) const
{
    // Whole pixels only, never above the size that fitted.
    return Fonts::sized(m_labelFont, std::max(std::floor(pointSize), 1.0));
}

double FloatingShapeView::fittedLabelPointSize(const QString &text, Size rect)
{
    // Qt reports a pixel size of -1 for a font set in points, so the point size stands in.
    const double fontSize =
        m_labelFont.pixelSize() > 0 ? m_labelFont.pixelSize() : m_labelFont.pointSizeF();
    // The callback measures with the rounded font from labelFontAt, so the fit is judged on the
    // size that gets drawn.
    return m_labelFitter.fittedPointSize(
        text, rect, m_labelFont.family(), fontSize,
        [this](const QString &measured, double pointSize, double width) {
            const QRectF bounds = QFontMetricsF(labelFontAt(pointSize))
                                      .boundingRect(QRectF(0, 0, width, 1e6), wrapFlags, measured);
            return Size{bounds.width(), bounds.height()};
        });
}

void FloatingShapeView::applyLabelStyle()
{
    const QString text = ShapeLabelLayout::displayText(m_labelEditor->toPlainText());
    const QFont font = labelFontAt(fittedLabelPointSize(text, labelRect().size));
    const QColor color = ShapeLabelLayout::labelColor(m_record.filled, shapeColor()).toQColor();
    m_labelEditor->setFont(font);
    QPalette palette = m_labelEditor->palette();
    palette.setColor(QPalette::Text, color);
    m_labelEditor->setPalette(palette);
    m_labelEditor->setTextColor(color);
    // A restyle is no text change: it must not lay the editor out again.
    const QSignalBlocker quiet(m_labelEditor);
    QTextCursor all(m_labelEditor->document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // One edit block makes the two merges a single change to the document.
    all.beginEditBlock();
    all.mergeCharFormat(format);
    all.mergeBlockFormat(centred);
    all.endEditBlock();
    // An empty document has no formatted text to take after, so the format is set for the next
    // typed character too.
    m_labelEditor->setCurrentCharFormat(format);
}

void FloatingShapeView::layoutLabelEditor()
{
    const Rect label = labelRect();
    if (!m_editingText || label.width() <= 1 || label.height() <= 1)
        return;
    // Upright box around the turned label: 100 by 20 at a quarter turn has c = 0 and s = 1, so 20
    // by 100.
    const double c = std::abs(std::cos(m_rotation));
    const double s = std::abs(std::sin(m_rotation));
    const double turnedWidth = label.width() * c + label.height() * s;
    const double turnedHeight = label.height() * c + label.width() * s;
    const Point labelCentre =
        bodyToView({label.midX(), label.midY()}, bodySize(), m_rotation, viewCentre());
    const double width = std::min(std::max(frame().width() - 4, 20.0), std::max(turnedWidth, 20.0));
    const QString current = ShapeLabelLayout::displayText(m_labelEditor->toPlainText());
    const QFont font = labelFontAt(fittedLabelPointSize(current, label.size));
    const QFontMetricsF metrics(font);
    // An empty text is measured as a space so that the box still has one line.
    const QRectF measured =
        metrics.boundingRect(QRectF(0, 0, std::max(width - 4, 1.0), 1e6), wrapFlags,
                             current.isEmpty() ? QStringLiteral(" ") : current);
    const double minimumHeight = std::max(metrics.height(), double(font.pixelSize())) + 4;
    const double wanted = std::max(minimumHeight, std::ceil(measured.height()) + 4);
    // With a minimum of 20, a frame 104 high, a turned label of 60 and text wanting 90, the result
    // is 60; text wanting 30 gives 30.
    const double height =
        std::min(std::max(minimumHeight, std::min(frame().height() - 4, turnedHeight)), wanted);
    // The editor never turns: an upright box around the turned label's centre.
    const QPointF origin = frameInWidget().topLeft();
    m_labelEditor->setGeometry(QRectF(origin.x() + labelCentre.x - width / 2,
                                      origin.y() + labelCentre.y - height / 2, width, height)
                                   .toAlignedRect());
    applyLabelStyle();
}

void FloatingShapeView::beginLabelEditing(bool selectAll)
{
    if (isSticker()) {
        openEmojiPicker();
        return;
    }
    if (m_editingText)
        return;
    if (m_owner)
        m_owner->selectFloatingShape(m_record.id);
    m_textEditingOriginalValue = m_record.text;
    m_labelEditor->setPlainText(m_record.text);
    // Has to be set before layoutLabelEditor, which returns at once while it is false.
    m_editingText = true;
    m_labelEditor->setReadOnly(false);
    m_labelEditor->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_labelEditor->show();
    m_labelEditor->raise();
    layoutLabelEditor();
    m_labelEditor->setFocus(Qt::OtherFocusReason);
    // With selectAll the anchor stays at the end and the caret goes to the start.
    QTextCursor cursor(m_labelEditor->document());
    cursor.movePosition(QTextCursor::End);
    if (selectAll)
        cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    m_labelEditor->setTextCursor(cursor);
    if (m_owner && TextScrollGuard::of(m_owner->textView()).scrollGuardAllowsScrolling())
        TextScrollGuard::of(m_owner->textView())
            .scrollViewportRectToVisible(
                QRectF(m_labelEditor->geometry()).translated(pos()).adjusted(-12, -12, 12, 12));
    update();
}

void FloatingShapeView::finishLabelEditing(bool commit, bool restoreFocus)
{
    // Losing the focus also ends an edit, and hiding the editor can cause that, so a nested call
    // must stop here.
    if (!m_editingText || m_finishingTextEdit)
        return;
    m_finishingTextEdit = true;
    // Read before a dropped edit puts the old text back.
    const QString committed = m_labelEditor->toPlainText().trimmed();
    if (!commit)
        m_labelEditor->setPlainText(m_textEditingOriginalValue);
    m_editingText = false;
    m_labelEditor->setReadOnly(true);
    m_labelEditor->setTextInteractionFlags(Qt::NoTextInteraction);
    // Asked before hide(), which takes the focus away.
    const bool editorHadFocus = m_labelEditor->hasFocus();
    m_labelEditor->hide();
    if (restoreFocus && editorHadFocus)
        setFocus(Qt::OtherFocusReason);
    m_finishingTextEdit = false;
    if (commit && committed != m_record.text) {
        FloatingShape changed = m_record;
        changed.text = committed;
        // The view's own record changes first, so it has the new text even without an owner.
        setRecord(changed);
        if (m_owner)
            m_owner->setFloatingShapeText(m_record.id, committed);
    }
    update();
}
