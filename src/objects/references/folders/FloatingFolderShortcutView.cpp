/*
 * Draws a folder shortcut as a tinted chip and forwards what the user does with it to the
 * delegate. Clicks, menu items and most assistive actions end in the base class's send with one
 * delegate member, which does nothing while that member is unset. Caption editing is the
 * exception: it starts on the card itself. The painting takes its ink from the enclosing note and
 * its strength from the hover and press state, then centres the symbol and name as one group.
 */
#include "objects/references/folders/FloatingFolderShortcutView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/PresetFont.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/references/frame/CardPainting.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>

FloatingFolderShortcutView::FloatingFolderShortcutView(const FloatingFolderShortcut &shortcut,
                                                       const Clock &clock, Delegate delegate)
    : RecordReferenceCardView(shortcut, ReferenceCardFrame::folderShortcut(),
                              ReferenceCardGesturePolicy::folderShortcut(),
                              {QStringLiteral("Change Folder Color"), tr("Delete Folder Shortcut")},
                              clock),
      m_delegate(std::move(delegate))
{}

void FloatingFolderShortcutView::primaryAction()
{
    send(m_delegate.open);
}

// Each click of a double click opens, as a single click does.
void FloatingFolderShortcutView::doubleClickAction()
{
    send(m_delegate.open);
}

void FloatingFolderShortcutView::deleteCard()
{
    send(m_delegate.remove);
}

// Each lambda looks up its delegate member when the item is chosen, so an unset callback still
// shows its item, which then does nothing.
void FloatingFolderShortcutView::addOwnMenuItems(QMenu &menu)
{
    addMenuItem(menu, tr("Open in File Manager"), [this] { send(m_delegate.open); });
    addMenuItem(menu, tr("Reveal Parent in File Manager"),
                [this] { send(m_delegate.revealParent); });
    menu.addSeparator();
    addMenuItem(menu, tr("Copy Path"), [this] { send(m_delegate.copyPath); });
    menu.addSeparator();
    addMenuItem(menu, tr("Change Folder…"), [this] { send(m_delegate.changeFolder); });
}

void FloatingFolderShortcutView::paintContent(QPainter &painter, const QRectF &bodyRect)
{
    // Without an enclosing note the chip falls back to the widget palette's text colour at full
    // opacity.
    const MirvoTextView *text = enclosingTextView(*this);
    const QColor ink = text ? noteTextColor(*text) : palette().text().color();
    const double inkOpacity = text ? noteTextOpacity(*text) : 1.0;
    // Hovering counts only over the chip itself, not during a resize or over a handle. A press
    // outranks it: the fill is 0.2 pressed, 0.14 hovered and 0.1 at rest.
    const bool lit = isHovering() && !isResizing() && !isHoveringHandle();
    const double chipOpacity = isPressedLook() ? 0.2 : lit ? 0.14 : 0.1;
    RoundedFillStamp::fillSmooth(painter, bodyRect, 12, withOpacity(ink, chipOpacity));
    painter.setPen(QPen(withOpacity(ink, inkOpacity * 0.24), 1));
    painter.setBrush(Qt::NoBrush);
    // A 1-wide pen straddles its path, so insetting by 0.5 keeps the whole stroke inside the body;
    // the radius shrinks from 12 to 11.5 to stay concentric with the fill.
    painter.drawRoundedRect(bodyRect.adjusted(0.5, 0.5, -0.5, -0.5), 11.5, 11.5);

    const QFont font = presetSystemFont(NoteFontStyle::System, 16, QFont::Medium);
    const QFontMetricsF metrics(font);
    // The group is the name plus 30 for the symbol's column, capped at 20 less than the body. In a
    // body 160 wide, a name of 70.2 gives 71 + 30 = 101, so left is 29.5 from the edge. A name of
    // 200 is capped at 140, starts 10 in and is cut to 110. The inner maximum keeps a body
    // narrower than 20 from giving a negative width.
    const double content = std::min(std::ceil(metrics.horizontalAdvance(record().displayName)) + 30,
                                    std::max(0.0, bodyRect.width() - 20));
    const double left = bodyRect.left() + (bodyRect.width() - content) / 2;
    const double middle = bodyRect.center().y();
    CardSymbols::draw(painter, CardSymbols::Symbol::folder, {left + 10, middle}, 19,
                      cardPalette().control.toQColor());
    painter.setFont(font);
    painter.setPen(withOpacity(ink, lit || isPressedLook() ? 0.95 : 0.85));
    const QRectF name(left + 30, middle - 10, std::max(0.0, content - 30), 20);
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(record().displayName, Qt::ElideRight, name.width()));
}

QString FloatingFolderShortcutView::accessibleLabel() const
{
    // A caption "taxes" on a folder named Work reads "Folder shortcut: Work, taxes".
    return labelWithCaption(tr("Folder shortcut: %1").arg(record().displayName));
}

QString FloatingFolderShortcutView::accessibleHelp() const
{
    return tr("Opens this folder in the file manager");
}

QStringList FloatingFolderShortcutView::accessibleValueParts() const
{
    QStringList parts;
    if (hasFootnote())
        parts.append(tr("Has footnote"));
    parts.append(ReferenceCardFrameView::accessibleValueParts());
    return parts;
}

QList<FloatingObjectView::AccessibleAction> FloatingFolderShortcutView::accessibleActions() const
{
    // The returned function keeps a reference to the delegate it is given and reads the chosen
    // member when it runs. Pass m_delegate itself, never a local copy, which would be gone by
    // then.
    const auto run = [this](auto action) {
        return sending(m_delegate, action);
    };
    return {{tr("Open in File Manager"), run(&Delegate::open)},
            {tr("Reveal Parent in File Manager"), run(&Delegate::revealParent)},
            {tr("Copy Path"), run(&Delegate::copyPath)},
            {tr("Change Folder"), run(&Delegate::changeFolder)},
            {tr("Edit Caption"),
             whileViewExists(*this, &FloatingFolderShortcutView::beginCaptionEditing)},
            {tr("Delete Folder Shortcut"), run(&Delegate::remove)}};
}
