/*
 * Paints the whole panel in the panel's own coordinates, from back to front: shadow and fill, the
 * title and footer bands, border, dividers, menu button, subtask guides, rows, footer, badges,
 * selection and caption. Positions come from the layout, contents from the record, and hover,
 * press and animation values from the view's state. paintObject() sets the panel's opacity on the
 * painter; helpers that fade something read that opacity as their base and multiply it, so they
 * have to restore the painter afterwards.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/checklists/ChecklistPanelMotion.h"
#include "model/checklists/TextMeasurer.h"
#include "objects/checklists/ChecklistPanelShadow.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <cmath>

namespace {

// A colour with its alpha replaced.
QColor checklistColor(const Rgb &color, double alpha)
{
    QColor made = color.toQColor();
    // Callers may pass more than 1: the footer adds 0.16 on hover, so an alpha of 0.95 becomes
    // 1.11 and is cut to 1.
    made.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return made;
}

QColor checklistColor(const Rgb &color)
{
    return color.toQColor();
}

QColor blendedTowardWhite(const Rgb &color, double amount)
{
    // Each channel goes the given share of its way to 1 and the alpha stays: red 0.4 with amount
    // 0.45 becomes 0.4 + 0.6 * 0.45 = 0.67.
    const Rgb blended{color.red + (1 - color.red) * amount,
                      color.green + (1 - color.green) * amount,
                      color.blue + (1 - color.blue) * amount, color.alpha};
    return blended.toQColor();
}

QRectF checklistRect(const Rect &rect)
{
    return rect.toQRectF();
}

// Scales the painter about a point when the factor is not 1.
void scaleAbout(QPainter &painter, const QPointF &centre, double factor)
{
    if (std::abs(factor - 1) <= 0.001)
        return;
    // Moving the centre to the origin and back keeps it in place while everything around it
    // scales. The change stays on the painter, so callers save and restore around it.
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);
}

QPen checklistPen(const QColor &color, double width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The part of the widget the pass paints, in the painter's logical coordinates: the region Qt
// asked for, else everything.
QRectF checklistExposedRect(const QPainter &painter, const QRectF &whole)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QRegion clip = engine ? engine->systemClip() : QRegion();
    // An empty clip here means that no limit is known, not that nothing is to be painted.
    if (clip.isEmpty())
        return whole;
    bool invertible = false;
    // The system clip is in device coordinates, so it goes back through the inverse of the device
    // transform. Its bounding rectangle is used, so two distant dirty spots also cover the rows
    // between them.
    const QTransform toLogical = painter.deviceTransform().inverted(&invertible);
    return invertible ? toLogical.mapRect(QRectF(clip.boundingRect())) : whole;
}

} // namespace

void FloatingChecklistView::paintObject(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Rows outside the region being painted are left out: a long panel repaints what shows.
    const QRectF exposed = checklistExposedRect(painter, QRectF(rect()))
                               .translated(-panelOrigin())
                               .adjusted(-8, -8, 8, 8);
    // From here on the origin is the panel's; the exposed rectangle above was moved the opposite
    // way to match. Its extra 8 on each side keeps rows whose strokes or pills reach a little past
    // their rectangle.
    painter.translate(panelOrigin());
    const ChecklistPanelPalette colours = palette();
    const ChecklistPanelLayout &current = layout();
    const double base = painter.opacity();
    const double textOpacity = opacity();
    const double scale = clampedFontScale();
    const TextMeasurer &measurer = textMeasurer();
    const QFont row = rowFont();
    // The side of the checkbox grows with the row font but has a floor: a cap height of 9 counts
    // as 11 and gives 24, one of 14 gives 27.
    const double boxSide = std::max(measurer.metrics(row).capHeight, 11.0) + 13;
    painter.save();
    // Multiplied with the opacity the painter came with, so a fade set from outside is kept.
    painter.setOpacity(base * textOpacity);

    const Rect body = bodyRectInPanel();
    // The half unit puts the middle of the border line, 1 wide, half a unit inside the body, so
    // the whole line stays within it.
    const QRectF outline = checklistRect(body).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outlinePath;
    outlinePath.addRoundedRect(outline, cornerRadius, cornerRadius);
    if (m_record.showsBackground) {
        ChecklistPanelShadow::draw(painter, outline, cornerRadius,
                                   checklistColor(colours.shadowColor, colours.shadowOpacity));
        painter.fillPath(outlinePath, checklistColor(colours.panelFill));
        if (!current.footerRect.isEmpty() || current.titleRect) {
            painter.save();
            // The bands are plain rectangles; the clip gives them the panel's rounded corners.
            painter.setClipPath(outlinePath);
            // Source mode lets a band take the place of the panel fill below it. With normal
            // blending a translucent band would mix with that fill.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            const QColor band = checklistColor(colours.footerFill);
            if (!current.footerRect.isEmpty()) {
                // The band goes down to the outline even where the footer rectangle ends above it,
                // so no strip of panel fill is left at the bottom. The title band does the same at
                // the top.
                const double top = current.footerRect.minY();
                painter.fillRect(
                    QRectF(outline.x(), top, outline.width(),
                           std::max(current.footerRect.maxY(), outline.bottom()) - top),
                    band);
            }
            if (current.titleRect) {
                const double top = std::min(outline.top(), current.titleRect->minY());
                painter.fillRect(
                    QRectF(outline.x(), top, outline.width(), current.titleRect->maxY() - top),
                    band);
            }
            painter.restore();
        }
        // The border follows the bands, which would otherwise cover the inner half of its line.
        painter.setPen(QPen(checklistColor(colours.panelBorder), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outlinePath);
        if (colours.rowDivider.alpha > 0.02) {
            if (current.titleRect) {
                painter.setPen(QPen(checklistColor(colours.rowDivider), 0.5));
                const double y = current.titleRect->maxY();
                painter.drawLine(QPointF(outline.left(), y), QPointF(outline.right(), y));
            }
            const double alpha = colours.rowDivider.alpha * 0.92;
            if (alpha > 0.01) {
                QPainterPath dividers;
                const double right = body.width() - scale * 22;
                // A divider lies on the top edge of its row, so the first row gets none: three
                // rows have two dividers. They begin at the row's text and end 22 scaled units
                // short of the body's width.
                for (qsizetype i = 1; i < current.rows.size(); ++i) {
                    const ChecklistPanelItemLayout &divided = current.rows.at(i);
                    dividers.moveTo(divided.textRect.minX(), divided.rowRect.minY());
                    dividers.lineTo(right, divided.rowRect.minY());
                }
                // The line above the footer spans the full outline, unlike those between rows. An
                // empty list has no rows to part from the footer.
                if (!current.rows.isEmpty()) {
                    dividers.moveTo(outline.left(), current.footerRect.minY());
                    dividers.lineTo(outline.right(), current.footerRect.minY());
                }
                painter.setPen(QPen(checklistColor(colours.rowDivider, alpha), 0.5));
                painter.drawPath(dividers);
            }
        }
    }

    if (current.menuButtonRect) {
        const QRectF button = checklistRect(*current.menuButtonRect);
        const bool hovered = m_hoveredMenuButton.kind == HoveredMenuButton::Kind::header;
        const bool active = hovered || m_isMenuPressed;
        if (active) {
            const QRectF pill = button.adjusted(-1, -1, 1, 1);
            const double radius = std::min(pill.width(), pill.height()) / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(checklistColor(colours.settingsControl, m_isMenuPressed ? 0.18 : 0.1));
            painter.drawRoundedRect(pill, radius, radius);
        }
        painter.save();
        // The gear turns about the middle of its button. The save and restore around it keep the
        // rotation away from what is drawn next.
        if (const double angle = gearAngle(); std::abs(angle) > 0.01) {
            painter.translate(button.center());
            painter.rotate(angle);
            painter.translate(-button.center());
        }
        // The gear leaves 5 of the button free and stops growing at 17: a button of 20 by 20 gets
        // 15, one of 30 by 30 gets 17.
        const double side = std::min({button.width() - 5, button.height() - 5, 17.0});
        TitleGlyphs::draw(painter, TitleGlyphs::Symbol::Gear, button.center(), side,
                          checklistColor(colours.settingsControl, active ? 0.94 : 0.52));
        painter.restore();
    }

    drawSubtaskGuides(painter, current, colours);
    // This comes before the rows are drawn because they read the reveal values: with reduced
    // motion the values are settled here, for this very pass.
    updateControlsReveal();

    // Rows look their item up by id. The map holds pointers into the record, so the items must not
    // change until the rows are drawn. If an id occurs twice, the first item counts.
    QHash<QUuid, const InlineChecklistItem *> items;
    items.reserve(m_record.items.size());
    for (const InlineChecklistItem &candidate : m_record.items)
        if (!items.contains(candidate.id))
            items.insert(candidate.id, &candidate);
    const DrawingFonts fonts = drawingFonts();
    for (const ChecklistPanelItemLayout &shown : current.rows) {
        if (shown.rowRect.maxY() < exposed.top() || shown.rowRect.minY() > exposed.bottom())
            continue;
        // The layout may name an item the record does not hold; such a row is skipped.
        const InlineChecklistItem *drawn = items.value(shown.itemID);
        if (drawn)
            drawRow(painter, shown, *drawn, colours, fonts, boxSide);
    }

    // Without a title the menu button's rectangle is passed on, and the footer's label ends before
    // it. With a title the label has the full width.
    drawFooter(painter, colours, row, current.titleRect ? std::nullopt : current.menuButtonRect,
               current.footerRect, boxSide);
    const MirvoTextView *text = owner();
    // Without an owning text view there is no drag to follow, and the badges keep the panel's
    // opacity.
    const double dragAlpha = text ? titleStripForObjects(*text).floatingBadgeDragAlpha() : 1;
    if (dragAlpha < 0.999) {
        // The opacity is built again from the base, since setOpacity() replaces the current value.
        // Base 1, drag 0.5 and panel 0.8 give 0.4.
        painter.save();
        painter.setOpacity(base * dragAlpha * textOpacity);
        drawObjectBadges(painter, colours);
        painter.restore();
    } else {
        drawObjectBadges(painter, colours);
    }
    if (isSelected())
        drawSelectionOutline(painter);
    drawCaption(painter, colours);
    painter.restore();
    // The handles come after the restore, so the panel's own opacity does not dim them. The saved
    // state already had the translation, so the body rectangle still fits.
    if (isSelected())
        FloatingObjectDrawing::drawCornerHandles(painter, selectionColor(), checklistRect(body),
                                                 12);
}

FloatingChecklistView::DrawingFonts FloatingChecklistView::drawingFonts() const
{
    // Sizes follow the font scale but stop at 9: scale 1 gives 11.5, 10.58 and 10, while at scale
    // 0.7 all three would fall below 9 and are raised to it.
    const double scale = clampedFontScale();
    // The subtask count keeps its width while it counts, as the cards' numbers do.
    return {Fonts::system(std::max(scale * 11.5, 9.0)),
            Fonts::system(std::max(0.92 * scale * 11.5, 9.0)),
            CardFonts::digits(std::max(10 * scale, 9.0), QFont::Medium)};
}

QColor FloatingChecklistView::selectionColor() const
{
    const MirvoTextView *text = owner();
    QColor color = text ? noteTextColor(*text) : QColor();
    // Covers both a panel without an owner and a note that gives no valid text colour.
    if (!color.isValid())
        color = QApplication::palette().color(QPalette::WindowText);
    color.setAlphaF(0.85f);
    return color;
}

void FloatingChecklistView::drawSubtaskGuides(QPainter &painter,
                                              const ChecklistPanelLayout &current,
                                              const ChecklistPanelPalette &colours) const
{
    painter.save();
    painter.setPen(checklistPen(checklistColor(colours.bodyText, 0.16), 1));
    painter.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < current.rows.size(); ++i) {
        const ChecklistPanelItemLayout &parent = current.rows.at(i);
        if (parent.subtaskCount <= 0 || parent.subtasksCollapsed)
            continue;
        QList<const ChecklistPanelItemLayout *> children;
        // Children are taken as the unbroken run of rows right after their parent, so the layout
        // has to keep them together. The first row with another parent ends the run.
        for (qsizetype j = i + 1; j < current.rows.size(); ++j) {
            const ChecklistPanelItemLayout &child = current.rows.at(j);
            if (child.parentItemID != parent.itemID)
                break;
            children.append(&child);
        }
        if (children.isEmpty())
            continue;
        const double x = parent.boxRect.midX();
        // The line starts 4 below the parent's box and ends at the middle of the last child's box.
        // With a parent box ending at 40 and a last child centred at 90 it runs from 44 to 90.
        const double top = parent.boxRect.maxY() + 4;
        const double bottom = children.last()->boxRect.midY();
        // Rows too close together leave no room for a line, which would otherwise run upward.
        if (bottom <= top)
            continue;
        QPainterPath guides;
        guides.moveTo(x, top);
        guides.lineTo(x, bottom);
        for (const ChecklistPanelItemLayout *child : children) {
            guides.moveTo(x, child->boxRect.midY());
            // Each branch stops 6 before the child's box, so the two do not touch.
            guides.lineTo(child->boxRect.minX() - 6, child->boxRect.midY());
        }
        painter.drawPath(guides);
    }
    painter.restore();
}

void FloatingChecklistView::drawRow(QPainter &painter, const ChecklistPanelItemLayout &shown,
                                    const InlineChecklistItem &drawn,
                                    const ChecklistPanelPalette &colours, const DrawingFonts &fonts,
                                    double boxSide)
{
    // A row without an entry in the map reads as 0, which keeps its steppers and its menu button
    // hidden.
    const double reveal = m_controlsReveal.value(drawn.id);
    const double wave = completionWaveScale(drawn.id);
    const double base = painter.opacity();
    // A progress item for which the layout gave no ring is drawn as a plain checkbox.
    if (!drawn.progressEnabled || !shown.ringRect) {
        drawCheckbox(painter, colours, shown.boxRect, wave, drawn.isChecked);
    } else {
        drawProgressMarker(painter, drawn, colours, *shown.ringRect, wave, boxSide);
        if (shown.subtitleRect) {
            painter.setFont(drawn.indent > 0 ? fonts.subtaskSubtitle : fonts.subtitle);
            painter.setPen(checklistColor(colours.bodyText, 0.55));
            painter.drawText(checklistRect(*shown.subtitleRect), Qt::AlignLeft | Qt::TextWordWrap,
                             drawn.progressLabel());
        }
        if (reveal > 0.01)
            drawSteppers(painter, shown, drawn, colours, reveal);
    }
    if (shown.disclosureRect) {
        const QPointF centre(shown.disclosureRect->midX(), shown.disclosureRect->midY());
        // The chevron is drawn in a square of 12 around the centre. Collapsed, it goes through
        // (3.75, 3), (8.25, 6) and (3.75, 9) and points right; open, through (3, 3.75), (6, 8.25)
        // and (9, 3.75) and points down.
        const QRectF chevron(centre.x() - 6, centre.y() - 6, 12, 12);
        const double alpha = m_hoveredDisclosureItemID == drawn.id ? 0.72 : 0.36;
        painter.setPen(checklistPen(checklistColor(colours.bodyText, alpha), 1.35));
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        if (shown.subtasksCollapsed) {
            path.moveTo(chevron.left() + 3.75, chevron.top() + 3);
            path.lineTo(chevron.right() - 3.75, chevron.center().y());
            path.lineTo(chevron.left() + 3.75, chevron.bottom() - 3);
        } else {
            path.moveTo(chevron.left() + 3, chevron.top() + 3.75);
            path.lineTo(chevron.center().x(), chevron.bottom() - 3.75);
            path.lineTo(chevron.right() - 3, chevron.top() + 3.75);
        }
        painter.drawPath(path);
    }
    if (shown.subtaskProgressRect && shown.subtaskCount > 0) {
        painter.setFont(fonts.subtaskCount);
        painter.setPen(checklistColor(colours.bodyText, 0.58));
        painter.drawText(
            checklistRect(*shown.subtaskProgressRect),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
            QStringLiteral("%1/%2").arg(shown.completedSubtaskCount).arg(shown.subtaskCount));
    }
    if (reveal > 0.01) {
        painter.save();
        painter.setOpacity(base * reveal);
        // The button slides in from the right while it fades in: at a reveal of 0.25 it is 3 off
        // its place, at 1 it has arrived. The steppers move the same way.
        painter.translate((1 - reveal) * 4, 0);
        drawItemMenuButton(painter, shown, drawn.id, colours);
        painter.restore();
    }
    // The badge looks pressed just when the press is on an item's reminder and on this very item;
    // the panel's own reminder has another kind.
    if (shown.reminderBadgeRect)
        FloatingObjectDrawing::drawReminderBadge(
            painter, checklistRect(*shown.reminderBadgeRect),
            m_pressedBadge && m_pressedBadge->kind == PressedBadge::Kind::itemReminder &&
                m_pressedBadge->itemID == drawn.id);
}

// The checked state is a parameter and is not read from an item, because drawProgressMarker() also
// needs the checked box for an item in the middle of its morph.
void FloatingChecklistView::drawCheckbox(QPainter &painter, const ChecklistPanelPalette &colours,
                                         const Rect &box, double wave, bool checked) const
{
    painter.save();
    const QRectF rect = checklistRect(box);
    // Scaling comes before the path is painted, so the box and its glyph swell together in the
    // completion wave.
    scaleAbout(painter, rect.center(), wave);
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (checked) {
        painter.fillPath(path, checklistColor(colours.boxFill));
        drawCompletionGlyph(painter, colours, rect.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.setPen(QPen(checklistColor(colours.boxOutline), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

void FloatingChecklistView::drawCompletionGlyph(QPainter &painter,
                                                const ChecklistPanelPalette &colours,
                                                const QRectF &box) const
{
    if (m_record.completionStyle == ChecklistCompletionStyle::filledBox)
        return;
    painter.save();
    // The glyph keeps 22 percent of the box free on each side: a box 23 wide has an inset of 5.06
    // and a glyph 12.88 wide.
    const double inset = 0.22 * box.width();
    const QRectF glyph = box.adjusted(inset, inset, -inset, -inset);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    if (m_record.completionStyle == ChecklistCompletionStyle::checkmark) {
        path.moveTo(glyph.left(), glyph.center().y() + 0.5);
        path.lineTo(glyph.center().x() - 0.05 * glyph.width(),
                    glyph.bottom() - 0.12 * glyph.height());
        path.lineTo(glyph.right(), glyph.top() + 0.18 * glyph.height());
        // The stroke grows with the box but stays readable in a small one: 23 wide gives 3.68,
        // while 10 wide would give 1.6 and gets 1.8.
        painter.setPen(
            checklistPen(checklistColor(colours.checkmark), std::max(0.16 * box.width(), 1.8)));
    } else {
        // A style that is neither the filled box nor the checkmark gets the cross, drawn a little
        // smaller than the glyph's area.
        const QRectF cross = glyph.adjusted(0.06 * glyph.width(), 0.06 * glyph.height(),
                                            -0.06 * glyph.width(), -0.06 * glyph.height());
        path.moveTo(cross.topLeft());
        path.lineTo(cross.bottomRight());
        path.moveTo(cross.topRight());
        path.lineTo(cross.bottomLeft());
        painter.setPen(
            checklistPen(checklistColor(colours.checkmark), std::max(0.14 * box.width(), 1.7)));
    }
    painter.drawPath(path);
    painter.restore();
}

void FloatingChecklistView::drawProgressMarker(QPainter &painter, const InlineChecklistItem &drawn,
                                               const ChecklistPanelPalette &colours,
                                               const Rect &ring, double wave, double boxSide) const
{
    const double fraction = shownProgressFraction(drawn.id);
    // The box that stands in for the ring is centred on it and sized from the row font, not from
    // the ring: a boxSide of 24 gives 23.5.
    const double side = boxSide - 0.5;
    const Rect box{ring.midX() - side / 2, ring.midY() - side / 2, side, side};
    // Read before the shapes change the opacity, so that each is faded from the same base.
    const double base = painter.opacity();
    const auto drawRing = [&] {
        drawProgressRing(painter, drawn, colours, ring, fraction);
    };
    const auto drawBox = [&] {
        drawCheckbox(painter, colours, box, wave, true);
    };
    if (const auto morph = m_ringMorph.constFind(drawn.id); morph != m_ringMorph.cend()) {
        // A repaint can come before the tick that removes a finished morph. Progress is then 1 or
        // more, and the settled shape below is drawn.
        const double progress =
            std::max((now() - morph->start) / ChecklistPanelMotion::morphSeconds, 0.0);
        if (progress < 1) {
            const ChecklistPanelMotion::MorphLook outgoing =
                ChecklistPanelMotion::morphOutgoing(progress);
            const ChecklistPanelMotion::MorphLook incoming =
                ChecklistPanelMotion::morphIncoming(progress);
            const auto drawShape = [&](bool isBox, const ChecklistPanelMotion::MorphLook &look) {
                painter.save();
                painter.setOpacity(base * look.alpha);
                const Rect &own = isBox ? box : ring;
                scaleAbout(painter, {own.midX(), own.midY()}, look.scale);
                isBox ? drawBox() : drawRing();
                painter.restore();
            };
            // When the item turns into a checkbox the ring is the shape that leaves and the box
            // the one that comes; the other way round it is reversed. The incoming shape is
            // painted second and lies on top.
            drawShape(!morph->toCheckbox, outgoing);
            drawShape(morph->toCheckbox, incoming);
            return;
        }
    }
    drawn.isChecked ? drawBox() : drawRing();
}

void FloatingChecklistView::drawProgressRing(QPainter &painter, const InlineChecklistItem &drawn,
                                             const ChecklistPanelPalette &colours, const Rect &ring,
                                             double fraction) const
{
    painter.save();
    const QRectF rect = checklistRect(ring);
    const double line = std::max(rect.width() * 0.1, 2.0);
    // Half the line and another half unit keep the stroke inside the ring's rectangle: a ring 30
    // wide has a line of 3, an inset of 2 and a gauge of 26.
    const double inset = line / 2 + 0.5;
    const QRectF gauge = rect.adjusted(inset, inset, -inset, -inset);
    const double radius = std::min(gauge.width(), gauge.height()) / 2;
    painter.setBrush(Qt::NoBrush);
    // The workedOn type gets a tinted disc and no arc, so the fraction plays no part in its look.
    if (drawn.progressType != ChecklistProgressType::workedOn) {
        painter.setPen(QPen(checklistColor(colours.ringTint, 0.2), line));
        painter.drawEllipse(gauge);
        if (fraction > 0) {
            QPainterPath arc;
            arc.arcMoveTo(gauge, 90);
            // Clockwise from the top.
            arc.arcTo(gauge, 90, -std::min(fraction, 1.0) * 360);
            painter.setPen(checklistPen(checklistColor(colours.ringTint), line));
            painter.drawPath(arc);
        }
    } else {
        painter.setPen(QPen(checklistColor(colours.ringTint, 0.28), 1));
        painter.setBrush(checklistColor(colours.ringTint, 0.15));
        painter.drawEllipse(gauge);
    }
    QString label = drawn.progressShortLabel();
    // The percent sign is dropped to save room, so 50% reads 50. The length check keeps a label
    // that is nothing but the sign.
    if (label.size() >= 2 && label.endsWith(u'%'))
        label.chop(1);
    double points = rect.width() * 0.38;
    QFont font = Fonts::system(points, QFont::DemiBold);
    const double measured = QFontMetricsF(font).horizontalAdvance(label);
    // The label may take 74 percent of the gauge. In a gauge of 26 that is 19.24, so a label
    // measured at 24 with 11.4 points shrinks to about 9.1. Below 7 it shrinks no further, even if
    // it is then too wide.
    const double room = 2 * radius * 0.74;
    if (measured > room && measured > 0)
        points = room / measured * points;
    Fonts::setPoints(font, std::max(points, 7.0));
    painter.setFont(font);
    painter.setPen(checklistColor(colours.bodyText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, label);
    painter.restore();
}

void FloatingChecklistView::drawSteppers(QPainter &painter, const ChecklistPanelItemLayout &shown,
                                         const InlineChecklistItem &drawn,
                                         const ChecklistPanelPalette &colours, double reveal) const
{
    const double base = painter.opacity();
    // The largest count plus can reach: a fixed maximum for the workedOn type, the item's own
    // total for the others.
    const int limit = drawn.progressType == ChecklistProgressType::workedOn
                          ? InlineChecklistItem::maximumWorkedOnCount
                          : drawn.progressTotal;
    // Pairs each rectangle with its direction, so both buttons share the code below. The pointers
    // lead to optionals, and a button the layout left out is skipped.
    const std::pair<const std::optional<Rect> *, bool> steppers[] = {
        {&shown.minusButtonRect, false}, {&shown.plusButtonRect, true}};
    for (const auto &[rect, isPlus] : steppers) {
        if (!*rect)
            continue;
        painter.save();
        painter.setOpacity(base * reveal);
        painter.translate((1 - reveal) * 4, 0);
        const QRectF button = checklistRect(**rect);
        // The press scale serves here as a yes or no: while it is below 1 the button's background
        // is stronger, and its size stays the same.
        const bool flashing = stepperPressScale(drawn.id, isPlus) < 0.999;
        const double radius = std::min(button.width() * 0.32, 8.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(checklistColor(colours.headerControl, flashing ? 0.3 : 0.12));
        painter.drawRoundedRect(button, radius, radius);
        // At a limit the sign is just drawn fainter: with 3 of 3 done plus fades and minus stays
        // strong, with 0 done it is the other way round.
        const bool enabled = isPlus ? drawn.progressCurrent < limit : drawn.progressCurrent >= 1;
        QPen pen(checklistColor(colours.bodyText, enabled ? 0.85 : 0.28),
                 std::max(button.width() * 0.07, 1.5));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const double arm = button.width() * 0.22;
        const QPointF centre = button.center();
        painter.drawLine(QPointF(centre.x() - arm, centre.y()),
                         QPointF(centre.x() + arm, centre.y()));
        if (isPlus)
            painter.drawLine(QPointF(centre.x(), centre.y() - arm),
                             QPointF(centre.x(), centre.y() + arm));
        painter.restore();
    }
}

void FloatingChecklistView::drawItemMenuButton(QPainter &painter,
                                               const ChecklistPanelItemLayout &shown,
                                               const QUuid &itemID,
                                               const ChecklistPanelPalette &colours) const
{
    const bool pressed = m_pressedItemMenuID == itemID;
    // A press wins over hovering, so the button has one look at a time: pressed, hovered or plain.
    const bool hovered = !pressed && m_hoveredMenuButton.kind == HoveredMenuButton::Kind::row &&
                         m_hoveredMenuButton.itemID == itemID;
    const QRectF button = checklistRect(shown.itemMenuButtonRect);
    painter.setPen(Qt::NoPen);
    if (pressed || hovered) {
        const QRectF pill = button.adjusted(-2, -2, 2, 2);
        const double radius = std::min(pill.width(), pill.height()) / 2;
        painter.setBrush(checklistColor(colours.settingsControl, pressed ? 0.18 : 0.1));
        painter.drawRoundedRect(pill, radius, radius);
    }
    painter.setBrush(pressed   ? blendedTowardWhite(colours.headerControl, 0.45)
                     : hovered ? blendedTowardWhite(colours.headerControl, 0.28)
                               : checklistColor(colours.headerControl));
    // Three dots, each 2.5 across, with their centres 5.7 apart.
    for (const double offset : {-5.7, 0.0, 5.7})
        painter.drawEllipse(QPointF(button.center().x() + offset, button.center().y()), 1.25, 1.25);
}

void FloatingChecklistView::drawFooter(QPainter &painter, const ChecklistPanelPalette &colours,
                                       const QFont &rowFont, const std::optional<Rect> &menuButton,
                                       const Rect &footer, double boxSide) const
{
    const double scale = clampedFontScale();
    const QRectF area = checklistRect(footer);
    if (m_footerPressOpacity > 0.01) {
        painter.save();
        QPainterPath clip;
        // The press shade is clipped to the panel's rounded outline, or its lower corners would
        // stick out.
        clip.addRoundedRect(checklistRect(bodyRectInPanel()).adjusted(0.5, 0.5, -0.5, -0.5),
                            cornerRadius, cornerRadius);
        painter.setClipPath(clip);
        painter.fillRect(area, checklistColor(colours.boxFill, m_footerPressOpacity * 0.16));
        painter.restore();
    }
    // Hovering makes the label and the plus more opaque by a fixed amount and leaves their colours
    // as they are.
    const double raise = m_hoveredFooter ? 0.16 : 0;
    const QColor textColor =
        checklistColor(colours.placeholderText, colours.placeholderText.alpha + raise);
    const QColor plusColor = checklistColor(colours.footerPlus, colours.footerPlus.alpha + raise);
    const double middle = area.center().y() + 2 * scale;
    // The plus is centred in the column of the rows' checkboxes. At scale 1, with a boxSide of 24
    // and the footer starting at 0, its centre is at 34 and its arms are 6.72 long.
    const double plusX = area.left() + 22 * scale + boxSide / 2;
    const double arm = 0.28 * boxSide;
    painter.save();
    QPen plus(plusColor, 1.6);
    plus.setCapStyle(Qt::RoundCap);
    painter.setPen(plus);
    painter.drawLine(QPointF(plusX - arm, middle), QPointF(plusX + arm, middle));
    painter.drawLine(QPointF(plusX, middle - arm), QPointF(plusX, middle + arm));
    QFont font = rowFont;
    // pixelSize() is -1 for a font set in points, so the point size is taken then. The label has
    // 78 percent of the row font's size: 16 becomes 12.48.
    Fonts::setPoints(font,
                     (rowFont.pixelSize() > 0 ? rowFont.pixelSize() : rowFont.pointSizeF()) * 0.78);
    // With the same numbers the label starts at 22 + 24 + 22 = 68. In a footer 300 wide it may run
    // to 278, or to 262 when the menu button starts at 270.
    const double x = area.left() + 22 * scale + boxSide + 22 * scale;
    double right = area.right() - 22 * scale;
    if (menuButton)
        right = std::min(menuButton->minX() - 8, right);
    // A very narrow panel could put the right limit before the start; the width is then 0 and not
    // negative.
    const double width = std::max(right - x, 0.0);
    const QFontMetricsF metrics(font);
    const double height = metrics.height();
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(QRectF(x, middle - height / 2, width, height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(tr("Add Item"), Qt::ElideRight, width));
    painter.restore();
}

void FloatingChecklistView::drawObjectBadges(QPainter &painter,
                                             const ChecklistPanelPalette &colours) const
{
    const QColor tint = checklistColor(colours.bodyText);
    const auto pressed = [this](PressedBadge::Kind kind) {
        return m_pressedBadge && m_pressedBadge->kind == kind;
    };
    // A badge without a rectangle is not shown. Each one compares the pressed kind for itself, so
    // a press on the reminder does not darken the footnote.
    if (const std::optional<Rect> reminder = reminderBadgeRect())
        FloatingObjectDrawing::drawReminderBadge(painter, checklistRect(*reminder),
                                                 pressed(PressedBadge::Kind::reminder));
    if (const std::optional<Rect> footnote = footnoteBadgeRect())
        FloatingFootnoteBadgeView::drawBadgeCircle(
            painter, tint, pressed(PressedBadge::Kind::footnote), checklistRect(*footnote));
}

void FloatingChecklistView::drawSelectionOutline(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(selectionColor(), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The outline lies 2 outside the body, clear of the panel's own border.
    painter.drawRoundedRect(checklistRect(bodyRectInPanel()).adjusted(-2, -2, 2, 2), 16, 16);
    painter.restore();
}

void FloatingChecklistView::drawCaption(QPainter &painter,
                                        const ChecklistPanelPalette &colours) const
{
    // While the caption is being edited it is not painted, so the text does not appear twice.
    if (m_isEditingCaption || !m_record.caption || m_record.caption->isEmpty())
        return;
    const QRectF area = checklistRect(captionRect());
    QFont font = baseFont();
    // The caption has a fixed size and does not follow the panel's font scale. What does not fit
    // on its single line ends in an ellipsis.
    Fonts::setPoints(font, 11);
    painter.save();
    painter.setFont(font);
    painter.setPen(checklistColor(colours.bodyText, 0.7));
    painter.drawText(
        area, Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetricsF(font).elidedText(*m_record.caption, Qt::ElideRight, area.width()));
    painter.restore();
}
