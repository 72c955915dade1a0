/*
 * Gives a note reference card its actions, menu, accessibility texts and the inline editor for
 * naming a new note. Clicks and commands leave through m_delegate, while m_info supplies the title
 * and font of the target. The title editor is a sibling of the card, held in m_titleEditor from
 * beginNewNoteTitleEditing to endNewNoteTitleEditing; typing refits the card's width, and each
 * refit places the editor again.
 */
#include "objects/references/notes/FloatingNoteReferenceView.h"

#include "model/appearance/fonts/PresetFont.h"
#include "model/objects/cards/ReferenceCardGeometry.h"
#include "model/values/AssignIfChanged.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/references/notes/NoteReferenceCardReach.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>

namespace {

constexpr double titleEditorWidth = 500;

} // namespace

FloatingNoteReferenceView::FloatingNoteReferenceView(const FloatingNoteReference &reference,
                                                     std::optional<FloatingNoteReferenceInfo> info,
                                                     const Clock &clock, Delegate delegate)
    : RecordReferenceCardView(reference, ReferenceCardFrame::noteReference(),
                              ReferenceCardGesturePolicy::noteReference(),
                              {QStringLiteral("Change Embed Color"), tr("Delete Embed")}, clock),
      m_info(std::move(info)), m_delegate(std::move(delegate))
{}

void FloatingNoteReferenceView::setInfo(const std::optional<FloatingNoteReferenceInfo> &info)
{
    // Equal info stops here, so repeated updates cause neither a repaint nor an accessibility
    // update.
    if (!assignIfChanged(m_info, info))
        return;
    update();
    updateAccessibility();
}

QString FloatingNoteReferenceView::displayTitle() const
{
    // The title is trimmed first, so one made only of spaces counts as empty.
    const QString title = m_info ? m_info->title.trimmed() : QString();
    return title.isEmpty() ? tr("Missing note") : title;
}

void FloatingNoteReferenceView::primaryAction()
{
    send(isMissing() ? m_delegate.missingTargetClicked : m_delegate.open);
}

void FloatingNoteReferenceView::doubleClickAction()
{
    // Unlike primaryAction, this sends open without asking whether the target is missing.
    send(m_delegate.open);
}

void FloatingNoteReferenceView::deleteCard()
{
    send(m_delegate.remove);
}

void FloatingNoteReferenceView::addOwnMenuItems(QMenu &menu)
{
    // The separator belongs to the open item, so a missing target adds neither and the menu does
    // not start with a bare line.
    if (isMissing())
        return;
    addMenuItem(menu, tr("Open Note"), [this] { send(m_delegate.open); });
    menu.addSeparator();
}

QFont FloatingNoteReferenceView::titleFont() const
{
    // The size follows the body's height within 13 to 18 points: a height of 30 gives 10.8 and is
    // raised to 13, 40 gives 14.4, and 60 gives 21.6 and is held at 18.
    const double points = std::clamp(bodyInFrame().height() * 0.36, 13.0, 18.0);
    return presetSystemFont(m_info ? m_info->fontStyle : NoteFontStyle::System, points,
                            QFont::DemiBold);
}

void beginNewNoteTitleEditing(FloatingObjectView *view)
{
    // Views of other kinds, and null, fail the cast and are ignored.
    if (auto *card = qobject_cast<FloatingNoteReferenceView *>(view))
        card->beginNewNoteTitleEditing();
}

void FloatingNoteReferenceView::beginNewNoteTitleEditing()
{
    // One editor at a time, and only for a card with a parent, because the editor is placed in
    // that parent. Inside the card its 500 points would be clipped to the card's width.
    if (m_titleEditor || !parentWidget())
        return;
    auto *editor = new InlineTitleEditor(parentWidget());
    dressTitleEditor(*editor, titleColor());
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(titleFont());
    const QPointer<FloatingNoteReferenceView> self(this);
    connect(editor, &InlineTitleEditor::textChanged, this, [self](const QString &typed) {
        if (self)
            self->fitWidthToTitle(typed);
    });
    // A loss of focus, also the end-of-edits sweep when the window closes, keeps the typed name.
    connectTitleEditorEndings(*editor, *this, [this](TitleEditorEnd end, const QString &) {
        // Only a cancelled end drops the typed name; the other endings commit it.
        endNewNoteTitleEditing(end != TitleEditorEnd::cancelled);
    });
    // The member must be set before the layout call, which returns at once while it is null.
    m_titleEditor = editor;
    layoutTitleEditor();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    update();
}

void FloatingNoteReferenceView::layoutTitleEditor()
{
    if (!m_titleEditor)
        return;
    // The body is moved by the card's position into the parent's coordinates, where the editor
    // lives. With the body's centre at 300, the editor runs from 50 to 550.
    const QRectF body = bodyRect().translated(pos());
    const double height = std::ceil(QFontMetricsF(m_titleEditor->font()).height()) + 4;
    m_titleEditor->setGeometry(QRectF(body.center().x() - titleEditorWidth / 2,
                                      body.center().y() - height / 2, titleEditorWidth, height)
                                   .toAlignedRect());
}

void FloatingNoteReferenceView::fitWidthToTitle(const QString &typed)
{
    // An empty field measures the stored title, and failing that "Untitled", so the card does not
    // collapse while the user clears the text.
    QString title = typed;
    if (title.isEmpty())
        title = m_info ? m_info->title : QString();
    if (title.isEmpty())
        title = tr("Untitled");
    // A width stored in the record wins over the measured one, so typing does not resize such a
    // card.
    const double natural = record().widthPoints.value_or(ReferenceCardGeometry::measuredTitleWidth(
        title, m_info ? m_info->fontStyle : NoteFontStyle::System));
    const ReferenceCardFrame &values = frameValues();
    // The limits apply to the body alone; inset and badge strip are added afterwards. With a
    // maximum of 300, an inset of 8 and a strip of 20, a title measuring 400 gives a frame of 328.
    const double width = std::clamp(natural, values.minimumBody.width, values.maximumBody.width) +
                         values.bodyInset +
                         ReferenceCardGeometry::badgeStripWidth(values, marks().badgeCount());
    Rect fitted = frame();
    // Differences up to half a point are ignored, which spares needless frame changes: 200.3
    // against 200 leaves the frame as it is.
    if (std::abs(fitted.width() - width) > 0.5) {
        fitted.size.width = width;
        setFrame(fitted);
        update();
    }
    layoutTitleEditor();
}

void FloatingNoteReferenceView::endNewNoteTitleEditing(bool commit)
{
    InlineTitleEditor *editor = m_titleEditor;
    if (!editor)
        return;
    // Cleared before the editor is hidden or focus moves, as either can report another end of
    // editing; that second call then finds no editor and returns.
    m_titleEditor = nullptr;
    const QString title = editor->finalText();
    editor->disconnect(this);
    editor->hide();
    // Deletion waits for the event loop, because this call can come from one of the editor's own
    // signals.
    editor->deleteLater();
    if (QWidget *text = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        text->setFocus(Qt::OtherFocusReason);
    // The rename callback runs outside code that may delete this card, so the guard is tested
    // before the card is touched again.
    const QPointer<FloatingNoteReferenceView> self(this);
    // A cancelled or empty name renames nothing, and the width goes back to that of the stored
    // title.
    if (commit && !title.isEmpty() && m_delegate.rename)
        m_delegate.rename(*this, title);
    else
        fitWidthToTitle(m_info ? m_info->title : QString());
    if (self)
        update();
}

QString FloatingNoteReferenceView::accessibleLabel() const
{
    return labelWithCaption(tr("Note reference: %1").arg(displayTitle()));
}

QString FloatingNoteReferenceView::accessibleHelp() const
{
    return isMissing() ? tr("Selects this missing note reference") : tr("Opens the referenced note");
}

QStringList FloatingNoteReferenceView::accessibleValueParts() const
{
    QStringList parts;
    if (isMissing())
        parts.append(tr("Missing target"));
    if (hasFootnote())
        parts.append(tr("Has footnote"));
    // This kind's parts come first, so a missing target is announced ahead of what the base class
    // adds.
    parts.append(ReferenceCardFrameView::accessibleValueParts());
    return parts;
}

QList<FloatingObjectView::AccessibleAction> FloatingNoteReferenceView::accessibleActions() const
{
    // Turns a delegate member into an action to run later; the member pointer lets one lambda
    // serve both open and remove.
    const auto run = [this](auto action) {
        return sending(m_delegate, action);
    };
    QList<AccessibleAction> actions;
    if (!isMissing())
        actions.append({tr("Open Note"), run(&Delegate::open)});
    // The caption action calls the view itself and can be run later, so it is wrapped to depend on
    // the view still existing.
    actions.append({tr("Edit Caption"),
                    whileViewExists(*this, &FloatingNoteReferenceView::beginCaptionEditing)});
    actions.append({tr("Delete Embed"), run(&Delegate::remove)});
    return actions;
}
