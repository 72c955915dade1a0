/*
 * Holds a card's record, theme and renderer, and works out where the card's parts lie, what a
 * point hits and what assistive tools read out. Layout, hit testing and cursor choice all start
 * from bodyRect() and are worked out on each call, so a new frame or record leaves no stale
 * geometry behind. The setters share one pattern: store the value, empty the face cache, then ask
 * for a repaint. Operations on the block pass through withHosting(), which hands the hosting the
 * block's ID.
 */
#include "objects/code/FloatingCodeBlockView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeBlockFaceRenderer.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/input/FloatingHoverRelay.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

using namespace CodeBlockCardGeometry;

FloatingCodeBlockView::FloatingCodeBlockView(const FloatingCodeBlock &block,
                                             const CodeBlockTheme &theme, CodeBlockHosting *hosting)
    : FloatingObjectView(block.id), m_block(block), m_theme(theme), m_hosting(hosting),
      m_renderer(&CodeBlockFaceRenderer::standard())
{
    setAttribute(Qt::WA_TranslucentBackground);
    new FloatingHoverRelay(
        *this, {.moved = [this](const QPointF &local, Qt::MouseButtons) { followPointer(local); },
                .left =
                    [this] {
                        clearHover();
                    }});
    updateAccessibility();
}

FloatingCodeBlockView::~FloatingCodeBlockView()
{
    // aboutToBeRemoved() pops the cursor as well; doing it here covers a view destroyed in
    // mid-gesture without that call.
    popGestureCursor();
}

void FloatingCodeBlockView::setBlock(const FloatingCodeBlock &block)
{
    // An equal record returns here, so repeated updates keep the rendered face and cause no
    // repaint.
    if (!assignIfChanged(m_block, block))
        return;
    emptyFaceCache();
    update();
    updateAccessibility();
}

void FloatingCodeBlockView::setTheme(const CodeBlockTheme &theme)
{
    if (!assignIfChanged(m_theme, theme))
        return;
    emptyFaceCache();
    update();
}

void FloatingCodeBlockView::setFaceRenderer(const CodeBlockFaceRenderer *renderer)
{
    // Null brings back the standard renderer, so m_renderer is never null. The pointer is only
    // borrowed: a custom renderer must outlive its use here.
    m_renderer = renderer ? renderer : &CodeBlockFaceRenderer::standard();
    emptyFaceCache();
    update();
}

MirvoTextView *FloatingCodeBlockView::textView() const
{
    return enclosingTextView(*this);
}

Scheduler &FloatingCodeBlockView::scheduler() const
{
    return textViewSchedulerOrMain(textView());
}

void FloatingCodeBlockView::withHosting(
    const std::function<void(CodeBlockHosting &, const QUuid &)> &operation)
{
    // m_hosting is a QPointer and turns null when the hosting is destroyed; the operation is then
    // dropped silently.
    if (m_hosting)
        operation(*m_hosting, blockID());
}

QRectF FloatingCodeBlockView::bodyRect() const
{
    // The frame includes the transparent margin on all four sides, so with a margin of 30 a 360 by
    // 260 frame leaves a 300 by 200 body.
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

FloatingCodeBlockView::Layout FloatingCodeBlockView::layout() const
{
    // The hosting is asked on every call because the record holds no reminder state. Without a
    // hosting the layout has no reminder badge.
    const bool reminder = m_hosting && m_hosting->hasEnabledReminder(blockID());
    return CodeBlockCardGeometry::layout({bodyRect(),
                                          CodeBlockGeometry::hasCaption(m_block.caption),
                                          m_block.footnoteID.has_value(), reminder});
}

double FloatingCodeBlockView::shownTitleWidth() const
{
    QString title = m_block.title.value_or(QString()).trimmed();
    // A missing or blank title is measured as the placeholder, so the title keeps a width that can
    // be clicked.
    if (title.isEmpty())
        title = tr("Untitled");
    return QFontMetricsF(Fonts::system(12, QFont::DemiBold)).horizontalAdvance(title);
}

QRectF FloatingCodeBlockView::titleRect() const
{
    return CodeBlockCardGeometry::titleRect(bodyRect(), shownTitleWidth(), m_titleEditor);
}

// Open editors are tested before the card because they lie on top of it. Null means the point
// missed, as in the transparent margin, except where a selected card's handle reaches into it. A
// hit on the card also sets the cursor, so this call has a side effect.
QWidget *FloatingCodeBlockView::hitTest(const QPointF &point)
{
    if (m_titleEditor && QRectF(m_titleEditor->geometry()).contains(point))
        return m_titleEditor;
    // The caption editor accepts points up to 2 outside its geometry, so a near miss still reaches
    // the field.
    if (m_editingCaption && m_captionEditor &&
        QRectF(m_captionEditor->geometry()).adjusted(-2, -2, 2, 2).contains(point))
        return m_captionEditor;
    // Handles count only while the card is selected. They are tested apart from the body since
    // they can extend past its edge.
    const bool onHandle = isSelected() && handleAt(layout(), point);
    if (!onHandle && !bodyRect().contains(point))
        return nullptr;
    // The pointer shows the hit widget's cursor.
    setCursor(cursorAt(point));
    return this;
}

Qt::CursorShape FloatingCodeBlockView::cursorAt(const QPointF &point) const
{
    const Layout parts = layout();
    if (isSelected()) {
        if (const auto corner = handleAt(parts, point)) {
            // The direction from the card's centre to the handle's centre picks the resize shape,
            // so each corner gets a matching diagonal.
            const QPointF centre = parts.handles[size_t(*corner)].center();
            return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
                true, Point::from(centre), Point::from(parts.card.center())));
        }
    }
    // The order matters where areas overlap: a handle wins over the title, and the title over the
    // move strip. Blocks that are not text blocks skip both and show the pointing hand over the
    // whole body.
    if (m_block.isTextBlock()) {
        if (titleHitRect(titleRect()).contains(point))
            return Qt::IBeamCursor;
        if (moveStrip(parts.body).contains(point))
            return Qt::OpenHandCursor;
    }
    return parts.body.contains(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void FloatingCodeBlockView::selectionDidChange()
{
    // Only a selected card has handles, so a handle hover left over from before would be stale
    // once the selection goes.
    if (!isSelected())
        m_hoveringHandle = false;
    FloatingObjectView::selectionDidChange();
}

void FloatingCodeBlockView::activateFromKeyboard(bool preview)
{
    if (!preview)
        withHosting([](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
}

void FloatingCodeBlockView::aboutToBeRemoved()
{
    closeColorSession();
    // std::exchange clears the member before the delete runs, so nothing called during the
    // destruction can reach the dying spinner through it.
    delete std::exchange(m_gearSpin, nullptr);
    popGestureCursor();
    FloatingObjectView::aboutToBeRemoved();
}

QString FloatingCodeBlockView::accessibleLabel() const
{
    const QString language =
        CodeBlockLanguages::resolvedLanguage(m_block.language, m_block.code).value_or(tr("Code"));
    // The name falls back from title to caption to language, so the label always has something
    // after the colon.
    QString name;
    if (m_block.title && !m_block.title->isEmpty())
        name = *m_block.title;
    else if (const QString caption = m_block.caption.value_or(QString()).trimmed();
             !caption.isEmpty())
        name = caption;
    else
        name = language;
    const QString kind = m_block.isTextBlock() ? tr("Text block") : tr("Code block");
    return kind + QStringLiteral(": ") + name;
}

QString FloatingCodeBlockView::accessibleHelp() const
{
    return tr("Embedded code block. Use custom actions to open, edit, copy, or manage it.");
}

QString FloatingCodeBlockView::accessibleValue() const
{
    QStringList parts;
    QStringList preview;
    // Takes the first three non-blank lines and then stops, so long code isn't walked to its end:
    // lines "a", "", " b", "c", "d" give "a, b, c".
    for (const QString &line : splitCodeLines(m_block.code)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            preview.append(trimmed);
        if (preview.size() == 3)
            break;
    }
    if (!preview.isEmpty()) {
        QString joined = preview.join(QStringLiteral(", "));
        // A longer preview is cut to 160 characters plus the ellipsis, 161 in all, which keeps the
        // spoken value short.
        if (joined.size() > 160)
            joined = joined.left(160) + QStringLiteral("…");
        parts.append(joined);
    }
    parts.append(tr("%1 lines").arg(CodeBlockGeometry::lineCount(m_block.code)));
    parts.append(tr("Language %1")
                     .arg(CodeBlockLanguages::resolvedLanguage(m_block.language, m_block.code)
                              .value_or(tr("Code"))));
    parts.append(tr("%1 characters").arg(m_block.code.size()));
    if (isSelected())
        parts.append(tr("Selected"));
    if (m_block.isOutlined)
        parts.append(tr("Outlined"));
    if (m_block.footnoteID)
        parts.append(tr("Has footnote"));
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingCodeBlockView::accessibleActions() const
{
    const auto action = [this](const QString &name, auto operation) {
        return AccessibleAction{name, whileViewExists(*this, operation)};
    };
    // Adapts a hosting call to the shape action() expects, a callable taking the view. Going
    // through withHosting() means the hosting is looked up when the action runs, not when the list
    // is built.
    const auto owner = [](auto call) {
        return [call](FloatingCodeBlockView &view) {
            view.withHosting(call);
        };
    };
    const auto open = owner([](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
    // Open and Edit share one operation. Caption editing goes to the view itself, because the
    // editor field belongs to the card.
    QList<AccessibleAction> actions{
        action(tr("Open"), open),
        action(tr("Edit"), open),
        action(tr("Copy"), owner([](CodeBlockHosting &h, const QUuid &id) { h.copy(id); })),
        action(tr("Duplicate"),
               owner([](CodeBlockHosting &h, const QUuid &id) { h.duplicate(id); })),
        action(tr("Fit to Content"),
               owner([](CodeBlockHosting &h, const QUuid &id) { h.fitToContent(id); })),
        action(tr("Edit Caption"), [](FloatingCodeBlockView &view) { view.beginCaptionEditing(); }),
        action(tr("Toggle Outline"),
               owner([](CodeBlockHosting &h, const QUuid &id) { h.toggleOutline(id); })),
        action(m_block.isTextBlock() ? tr("Delete Text Block") : tr("Delete Code Block"),
               owner([](CodeBlockHosting &h, const QUuid &id) { h.deleteBlock(id); })),
    };
    if (m_block.isTextBlock())
        actions.append(
            action(tr("Rename"), [](FloatingCodeBlockView &view) { view.beginTitleEditing(); }));
    return actions;
}
