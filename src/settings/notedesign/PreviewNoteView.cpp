/*
 * Draws the sample in one of three states, open, collapsed or bubbled, from what the proxy holds.
 * Proxy signals lead to refresh, which resolves the appearance, feeds the editor and schedules a
 * repaint. Text typed in the editor goes back to the proxy, with a flag to stop the echo of
 * refresh's own updates. As a bubble the view handles the mouse itself: the live drag stays here
 * and reaches the proxy at the release.
 */
#include "settings/notedesign/PreviewNoteView.h"

#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "settings/notedesign/PreviewProxy.h"
#include "windows/services/DefaultNoteEditorService.h"
#include "windows/services/previews/NotePaperPreview.h"

#include <QtCore/QPointer>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>
#include <utility>

namespace {

// Gathers a complete set of inputs from the current state. The constructor and refresh both use
// it, so a new editor and an updated one are fed alike.
DefaultNoteEditor::Inputs editorInputs(const PreviewProxy &proxy, const PreviewAppearance &look,
                                       bool titleHovered, std::function<void()> onClose)
{
    const AppPreferences &preferences = proxy.preferences();
    DefaultNoteEditor::Inputs inputs;
    inputs.text = proxy.editedText();
    inputs.isChecklist = preferences.defaultListStyle == DefaultListStyle::Checklist;
    inputs.isBulletList = preferences.defaultListStyle == DefaultListStyle::Bullet;
    inputs.textColor = PreviewAppearance::color(look.textHex);
    inputs.paperColor = PreviewAppearance::color(look.bottomHex);
    inputs.textOpacity = look.textOpacity;
    inputs.font = look.font;
    inputs.fontSize = look.fontSize;
    inputs.defaultUnderline = preferences.defaultUnderline;
    // A party colour writes in its own colour, never in rainbow.
    if (const std::optional<QStringList> rainbow = preferences.defaultRainbowTextHexes();
        rainbow && !proxy.partyHex()) {
        inputs.rainbowColors.emplace();
        for (const QString &hex : *rainbow)
            inputs.rainbowColors->append(PreviewAppearance::color(hex));
    }

    DefaultNoteEditor::Inputs::Title &title = inputs.title;
    const NoteChromeAccentPalette chrome = preferences.defaultChromeAccentPalette();
    title.shown = preferences.defaultShowTitle;
    title.alignment = preferences.defaultTitleAlignment;
    title.dividerHidden = preferences.defaultHideTitleDivider;
    title.dividerHex = preferences.defaultTitleDividerHex();
    title.color = inputs.textColor;
    // The title colour carries the text opacity in its alpha, while the body gets colour and
    // opacity as separate inputs.
    title.color.setAlphaF(float(look.textOpacity));
    title.closeColor = PreviewAppearance::color(chrome.closeHex);
    title.settingsColor = PreviewAppearance::color(chrome.settingsHex);
    // A rainbow list without colours does not count as rainbow for the title.
    title.isRainbow = inputs.rainbowColors && !inputs.rainbowColors->isEmpty();
    title.rainbowPalette = inputs.rainbowColors.value_or(QList<QColor>());
    title.closeStyle = preferences.closeButtonXStyle;
    title.alwaysShown = preferences.defaultAlwaysShowTitle;
    title.backdropHex = look.headerHex;
    title.badgesOnLeft = preferences.chromeBadgesOnLeft;
    title.fontChoice = preferences.defaultFontChoice;
    title.hovered = titleHovered;
    inputs.onClose = std::move(onClose);
    return inputs;
}

} // namespace

PreviewNoteView::PreviewNoteView(PreviewProxy &proxy, QWidget *parent)
    : QWidget(parent), m_proxy(proxy)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Sample note"));
    // Resolved before the editor is made, because editorInputs reads it.
    m_appearance = PreviewAppearance::resolve(proxy.preferences(), proxy.partyHex());
    // Without an installed service there is no editor, and the view paints just the paper; later
    // uses of m_editor test for null.
    if (DefaultNoteEditorService *service = DefaultNoteEditorService::installed()) {
        m_editor =
            service->makeDefaultNoteEditor(editorInputs(proxy, m_appearance, m_titleAreaHovered, titleCloseAction()));
        m_editor->widget().setParent(this);
        m_editor->setTextChangeHandler([this](const QString &text) {
            // Text set by refresh came from the proxy, so it must not be written back as if the
            // user had typed it.
            if (!m_updatingEditor)
                m_proxy.setEditedText(text);
        });
    }
    // A change of the list style rebuilds the list text from the plain text.
    DefaultListStyle style = proxy.preferences().defaultListStyle;
    // The lambda is mutable because it keeps the last seen style between calls. Other preference
    // changes leave the list text alone, and the rebuild comes before refresh so that the editor
    // gets the new text.
    connect(&proxy, &PreviewProxy::preferencesChanged, this, [this, style]() mutable {
        if (m_proxy.preferences().defaultListStyle != style) {
            style = m_proxy.preferences().defaultListStyle;
            m_proxy.synchronizeListText();
        }
        refresh();
    });
    for (auto signal : {&PreviewProxy::previewTextChanged, &PreviewProxy::previewListTextChanged,
                        &PreviewProxy::partyHexChanged, &PreviewProxy::bubbledChanged,
                        &PreviewProxy::collapsedChanged, &PreviewProxy::bubbleOffsetChanged,
                        &PreviewProxy::resetWithoutTextChange})
        connect(&proxy, signal, this, &PreviewNoteView::refresh);
    // Sets the editor's visibility and geometry and the tooltip for the first time.
    refresh();
}

PreviewNoteView::~PreviewNoteView() = default;

std::function<void()> PreviewNoteView::titleCloseAction()
{
    // The editor holds this closure, so a QPointer guards against a call after the view is gone.
    // onTitleClose is read at the call, which lets it be assigned after construction.
    return [self = QPointer<PreviewNoteView>(this)] {
        if (self && self->onTitleClose)
            self->onTitleClose();
    };
}

double PreviewNoteView::headerHeight() const
{
    const DefaultNoteEditorService *service = DefaultNoteEditorService::installed();
    return m_proxy.preferences().defaultShowTitle && service ? service->titleStripHeight()
                                                             : untitledHeaderHeight;
}

double PreviewNoteView::bubbleLimit(double extent)
{
    // Leaves the bubble's radius and the click distance free at the border: an extent of 200 gives
    // 100 - (28 + 4) = 68. Below 64 the result is 0, which pins the bubble to the middle and keeps
    // the bounds valid for std::clamp.
    return std::max(0.0, extent / 2 - (bubbleSize / 2 + bubbleClickDistance));
}

QPointF PreviewNoteView::bubbleCenter(QSizeF space, QPointF dragTranslation) const
{
    // The stored offset counts from the middle of the space, and its sum with the live drag is
    // clamped, not each part. In a width of 200, an offset of 50 and a drag of 30 make 80, held to
    // 68, so x is 168.
    const Size offset = m_proxy.bubbleOffset();
    const double limitX = bubbleLimit(space.width());
    const double limitY = bubbleLimit(space.height());
    return {space.width() / 2 + std::clamp(offset.width + dragTranslation.x(), -limitX, limitX),
            space.height() / 2 + std::clamp(offset.height + dragTranslation.y(), -limitY, limitY)};
}

void PreviewNoteView::refresh()
{
    m_appearance = PreviewAppearance::resolve(m_proxy.preferences(), m_proxy.partyHex());
    if (m_editor) {
        // Raised just around the update, during which the text handler ignores changes.
        m_updatingEditor = true;
        m_editor->update(editorInputs(m_proxy, m_appearance, m_titleAreaHovered, titleCloseAction()));
        m_updatingEditor = false;
        // Bubbled or collapsed, the sample consists of what paintEvent draws, so the editor must
        // not cover it.
        m_editor->widget().setVisible(!m_proxy.bubbled() && !m_proxy.collapsed());
    }
    setToolTip(m_proxy.bubbled() ? tr("Drag to move · click to expand") : QString());
    layoutEditor();
    update();
}

void PreviewNoteView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutEditor();
}

void PreviewNoteView::layoutEditor()
{
    if (m_editor)
        // A title band is drawn by the editor at its own top.
        m_editor->widget().setGeometry(rect().adjusted(
            0, m_proxy.preferences().defaultShowTitle ? 0 : int(headerHeight()), 0, 0));
}

void PreviewNoteView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_proxy.bubbled())
        paintBubble(painter);
    else
        paintNote(painter);
}

void PreviewNoteView::paintNote(QPainter &painter)
{
    // A collapsed sample keeps its widget size; the part below the header strip is simply left
    // unpainted.
    const double visible = m_proxy.collapsed() ? headerHeight() : height();
    NotePaperPreview::paint(painter, QRectF(0, 0, width(), visible), paper());
    if (!m_proxy.preferences().defaultShowTitle && !m_proxy.collapsed())
        paintCloseGlyph(painter);
}

NotePaperPreview::Paper PreviewNoteView::paper() const
{
    const AppPreferences &preferences = m_proxy.preferences();
    // Flat, glass and outlined borders belong to the stock papers, not to a party or custom one.
    const bool stock = !m_proxy.partyHex() && !preferences.validCustomDefaultColorHex();
    return {m_appearance.topHex, m_appearance.bottomHex, m_appearance.borderHex,
            m_appearance.noteOpacity, m_appearance.headerHex,
            stock ? std::optional(preferences.defaultColor) : std::nullopt};
}

QRectF PreviewNoteView::closeGlyphRect(double noteWidth) const
{
    constexpr double side = 15.2;
    // The glyph takes the side opposite the badges: with badges on the left, a note 300 wide puts
    // it at 300 - 14.6125 - 15.2 = 270.1875.
    const double x =
        m_proxy.preferences().chromeBadgesOnLeft ? noteWidth - 14.6125 - side : 16.6125;
    return {x, 10.05, side, side};
}

void PreviewNoteView::paintCloseGlyph(QPainter &painter)
{
    // The cross spans 7.2 of the square's 15.2 points.
    const QRectF glyph = closeGlyphRect(width()).adjusted(4, 4, -4, -4);
    QColor tint =
        PreviewAppearance::color(m_proxy.preferences().defaultChromeAccentPalette().closeHex);
    tint.setAlphaF(float(m_appearance.textOpacity * (m_closePressed ? 0.5 : 1.0)));
    painter.setPen(QPen(tint, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(glyph.topLeft(), glyph.bottomRight());
    painter.drawLine(glyph.topRight(), glyph.bottomLeft());
}

void PreviewNoteView::paintBubble(QPainter &painter)
{
    const QPointF center = bubbleCenter(size(), m_bubbleDrag);
    const bool pressed =
        m_bubblePressAt && std::abs(m_bubbleDrag.x()) < 3 && std::abs(m_bubbleDrag.y()) < 3;
    const double side = bubbleSize * (pressed ? 0.88 : 1.0);
    const QRectF circle(center.x() - side / 2, center.y() - side / 2, side, side);
    QColor shadow(0, 0, 0, int(0.22 * 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    // Two points larger all round and 3 lower, so the shadow shows mostly beneath the circle.
    painter.drawEllipse(circle.translated(0, 3).adjusted(-2, -2, 2, 2));
    QLinearGradient fill(circle.topLeft(), circle.bottomLeft());
    QColor top = PreviewAppearance::color(m_appearance.topHex);
    QColor bottom = PreviewAppearance::color(m_appearance.bottomHex);
    top.setAlphaF(float(m_appearance.noteOpacity));
    bottom.setAlphaF(float(m_appearance.noteOpacity));
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setBrush(fill);
    QColor ring = PreviewAppearance::color(m_appearance.headerHex);
    ring.setAlphaF(0.55f);
    painter.setPen(QPen(ring, 1));
    painter.drawEllipse(circle);
    if (m_bubbleHovered) {
        ring.setAlphaF(0.9f);
        // Without this the gradient brush would fill the circle a second time and make a
        // translucent bubble denser.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 1.5));
        painter.drawEllipse(circle);
    }
    // Three lines of text stand for the note.
    QColor lines = PreviewAppearance::color(m_appearance.textHex);
    lines.setAlphaF(0.85f);
    painter.setPen(QPen(lines, 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        const double y = center.y() + i * 6;
        // The lines share their left end, 8 points left of the centre; the last is 10 points long,
        // the others 16.
        const double half = i == 1 ? 5 : 8;
        painter.drawLine(QPointF(center.x() - 8, y), QPointF(center.x() - 8 + 2 * half, y));
    }
}

void PreviewNoteView::mousePressEvent(QMouseEvent *event)
{
    if (!m_proxy.bubbled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF center = bubbleCenter(size(), {});
    // The widget is a rectangle, but the bubble is a circle of radius 28 in it. A press in the
    // space around it is ignored, so Qt offers it to the parent.
    if (QLineF(center, event->position()).length() > bubbleSize / 2) {
        event->ignore();
        return;
    }
    m_bubblePressAt = event->position();
    m_bubbleDrag = {};
    update();
}

void PreviewNoteView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bubblePressAt)
        return QWidget::mouseMoveEvent(event);
    // Measured from the press and left unclamped; bubbleCenter limits it when painting.
    m_bubbleDrag = event->position() - *m_bubblePressAt;
    update();
}

void PreviewNoteView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bubblePressAt)
        return QWidget::mouseReleaseEvent(event);
    const QPointF moved = event->position() - *m_bubblePressAt;
    m_bubblePressAt.reset();
    // The stored offset takes over the movement below; keeping the live drag too would shift the
    // bubble twice.
    m_bubbleDrag = {};
    // Compares the two end points, not the path: a drag that returns to its start counts as a
    // click.
    if (std::hypot(moved.x(), moved.y()) < bubbleClickDistance) {
        m_proxy.setBubbled(false);
    } else {
        const Size offset = m_proxy.bubbleOffset();
        const double limitX = bubbleLimit(width());
        const double limitY = bubbleLimit(height());
        // Uses the same limits as bubbleCenter, so the bubble stays where the drag showed it.
        m_proxy.setBubbleOffset({std::clamp(offset.width + moved.x(), -limitX, limitX),
                                 std::clamp(offset.height + moved.y(), -limitY, limitY)});
    }
    update();
}

void PreviewNoteView::setTitleAreaHovered(bool hovered)
{
    // The hover is one of the editor's inputs, so a repaint alone would not pass it on.
    if (std::exchange(m_titleAreaHovered, hovered) != hovered)
        refresh();
}

void PreviewNoteView::setClosePressed(bool pressed)
{
    // The glyph is painted by this view, so a repaint is enough here.
    if (assignIfChanged(m_closePressed, pressed))
        update();
}

void PreviewNoteView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Recorded in every state, so a note that turns into a bubble under the pointer shows its
    // hover ring at once.
    m_bubbleHovered = true;
    update();
}

void PreviewNoteView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_bubbleHovered = false;
    update();
}
