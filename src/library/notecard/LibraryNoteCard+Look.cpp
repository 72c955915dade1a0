/*
 * Turns a card's inputs into what is on screen. New inputs enter through applyInputs: a content
 * change rebuilds fonts, colours, slots and body and ends in layOut, which stores the frames and
 * broken title lines; every change then goes through refreshLook, which eases the hover, selection
 * and lift amounts. The paint code works from those stored values, while shadow, halo, scale and
 * concealment go through a graphics effect that exists only while needed. The order matters:
 * layOut reads the fonts, colours and slot visibility set before it.
 */
#include "library/notecard/LibraryNoteCard.h"

#include "library/cardbody/CardBodyView.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardActionsButton.h"
#include "library/notecard/LibraryCardBadges.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryCardLiftEffect.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard+Private.h"
#include "library/notecard/LibraryNoteCardTexts.h"
#include "library/notecard/LibraryReminderCaptionButton.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <cmath>

namespace {

constexpr double noteCardTitlePoints = 15.5;
constexpr double noteCardBodyPoints = 13.5;
constexpr double noteCardFooterPoints = 11;
constexpr int noteCardTitleLines = 2;
constexpr double noteCardFadeSeconds = 0.12;
constexpr double noteCardLiftScale = 1.012;
constexpr double noteCardBodyOpacity = 0.62;
constexpr double noteCardLockedOpacity = 0.496;
constexpr double noteCardFooterOpacity = 0.5;
constexpr double noteCardRuleOpacity = 0.45;
constexpr double noteCardCodeHeightCap = 96;
constexpr double noteCardCaptionPadding = 4;

// Multiplies the colour's own alpha instead of replacing it, so a translucent colour stays
// proportionally fainter: alpha 0.5 at opacity 0.62 gives 0.31.
QColor noteCardWithOpacity(const Rgb &color, double opacity)
{
    return color.withAlpha(color.alpha * opacity).toQColor();
}

// The slot widget's size; a slot that gives no hint takes none of the row.
QSizeF noteCardSlotSize(const QWidget &slot)
{
    // A plain widget without a layout hints (-1, -1), and passing that on would feed a negative
    // width into the row's measures.
    const QSize hint = slot.sizeHint();
    return hint.isValid() ? QSizeF(hint) : QSizeF(0, 0);
}

// The lowest part of the body fades toward the card's paper. Over the body, blind to the mouse.
class NoteCardBodyFade final : public QWidget
{
public:
    explicit NoteCardBodyFade(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor clear = m_color;
        clear.setAlpha(0);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, clear);
        // Both ends are the same colour and differ only in alpha. On a body 100 high the top 84
        // stay clear and the fade runs over the last 16.
        gradient.setColorAt(0.84, clear);
        gradient.setColorAt(1, m_color);
        painter.fillRect(rect(), gradient);
    }

private:
    QColor m_color;
};

} // namespace

// Expects `inputs` to hold the new values already; `old` serves only to tell what changed.
void LibraryNoteCard::Private::applyInputs(const LibraryNoteCardInputs &old)
{
    // Selecting, marquee steps and live resize reach every card: when only the interaction
    // flags changed, the text, slots and body stay as they are laid out.
    if (!sameCardContent(old, inputs))
        applyContent();
    // Eases only while the card is visible and still shows the same item. A card given another
    // item takes its look at once, instead of fading out of the previous item's state.
    refreshLook(q.isVisible() && old.item.id == inputs.item.id);
    if (old.isSelected != inputs.isSelected && QAccessible::isActive()) {
        QAccessible::State changed;
        // This flag names the state that flipped, not its new value, so it is true for deselecting
        // as well.
        changed.selected = true;
        QAccessibleStateChangeEvent event(&q, changed);
        QAccessible::updateAccessibility(&event);
    }
    q.update();
}

void LibraryNoteCard::Private::applyContent()
{
    const LibraryItem &item = inputs.item;
    colors = LibraryNoteCardColors::of(item, inputs.isDark);
    NoteFontRegistry &fonts = NoteFontRegistry::shared();
    titleFont = fonts.objectFont(item.fontChoice, noteCardTitlePoints, QFont::DemiBold);
    bodyFont = fonts.objectFont(item.fontChoice, noteCardBodyPoints, QFont::Normal);
    footerFont = Fonts::system(noteCardFooterPoints);
    // The clock is read here and not while painting, so a footer that depends on the time stays as
    // it is until the content is applied again.
    footer = LibraryNoteCardTexts::footerText(item, services.scheduler.clock().now());

    // layOut reads these visibility flags back to decide which slots take up room, so they have to
    // be set before it runs.
    badges->setVisible(LibraryCardBadges::appliesTo(item));
    badges->render();
    caption->setVisible(inputs.showReminderCaption && item.reminderCaption.has_value());
    caption->render();
    chips->setVisible(!item.floaters.isEmpty());
    chips->render();
    // Has to exist before applyBody, which raises it above a newly made body view without checking
    // for null.
    if (!bodyFade)
        bodyFade = new NoteCardBodyFade(&q);
    static_cast<NoteCardBodyFade *>(bodyFade)->setColor(colors.fade.toQColor());
    // A rename under way survives a content change: the editor takes the new font and colour and
    // its draft is left alone.
    if (titleEditor) {
        titleEditor->setFont(titleFont);
        QPalette palette = titleEditor->palette();
        palette.setColor(QPalette::Text, cardTextColor());
        titleEditor->setPalette(palette);
    }
    // Goes first because refreshInlineContact tests the body kind chosen here, and because layOut
    // places the body view this may create.
    applyBody();
    refreshInlineContact();
    layOut();
}

void LibraryNoteCard::Private::applyBody()
{
    const LibraryItem &item = inputs.item;
    const int lineLimit = LibraryNoteCardTexts::bodyLineLimit(item, inputs.showReminderCaption);
    // The order decides. A lock not lifted for this session wins over any content, and objects win
    // over text: a note with both shows the structured body, which is handed the preview text as
    // well.
    if (item.isLocked && !item.isSessionUnlocked)
        body = Body::locked;
    else if (!item.topStructureds.isEmpty())
        body = Body::structured;
    else if (!item.preview.isEmpty())
        body = Body::preview;
    else
        body = Body::empty;

    if (body == Body::structured) {
        // Made at the first structured body and from then on hidden rather than deleted, so it can
        // be reused; the contact popover is its child too.
        if (!bodyView) {
            bodyView =
                new CardBodyView(services.scheduler, services.buttons, services.openLink, &q);
            bodyView->installEventFilter(&q);
            bodyView->setMouseTracking(true);
            // A new child widget lands on top of its siblings, which would put the body above its
            // own fade.
            bodyFade->raise();
        }
        StructuredCardBody structured;
        structured.bodyPreview = item.structuredBodyPreview.value_or(item.preview);
        structured.attributedBody = item.attributedPreview;
        structured.structureds = item.topStructureds;
        structured.textColor = cardTextColor();
        structured.bodyFont = bodyFont;
        structured.bodyOpacity = noteCardBodyOpacity;
        structured.noteBottomHex = item.bottomHex;
        structured.noteHeaderHex = item.headerHex;
        structured.noteTheme = item.noteTheme;
        structured.onObjectTap = [this](const StructuredCardPreview &preview) {
            handleObjectTap(preview);
        };
        structured.onObjectControlTap = [this](const QUuid &objectID,
                                               const FanObjectControl &control) {
            handleObjectControl(objectID, control);
        };
        structured.interceptsObjectEdit = [this] {
            return interceptsCardSelectionClick();
        };
        structured.onInteractiveObjectHover = actions.onInteractiveObjectHover;
        structured.searchQuery = inputs.searchQuery;
        structured.lineLimit = lineLimit;
        structured.codeHeightCap = noteCardCodeHeightCap;
        bodyView->setInputs(std::move(structured));
    }
    if (bodyView)
        bodyView->setVisible(body == Body::structured);
    // Any other body clears the preview text, so nothing from earlier inputs is kept.
    if (body == Body::preview)
        previewText.setInputs({item.preview, item.attributedPreview, inputs.searchQuery, bodyFont,
                               noteCardWithOpacity(colors.text, noteCardBodyOpacity),
                               cardTextColor(), 2.5, lineLimit});
    else
        previewText.setInputs({});
}

// Breaks the title into at most noteCardTitleLines lines. An empty title or a width of zero or
// less gives an empty list, which callers must allow for.
QStringList LibraryNoteCard::Private::titleLines(double width) const
{
    const QString title = inputs.item.title;
    if (title.isEmpty() || width <= 0)
        return {};
    QTextLayout layout(title, titleFont);
    QTextOption option(Qt::AlignLeading);
    // A single word wider than the card is broken inside the word instead of running past the
    // edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line takes in its text only once it has a width, so its length must not be read
        // before this.
        line.setLineWidth(width);
        // With a limit of two, a title that needs three lines keeps its first line as broken; the
        // second starts where the layout put it, runs to the end of the title and is elided to the
        // width.
        if (lines.size() == noteCardTitleLines - 1) {
            // The last line takes the rest of the title, cut at its end.
            lines.append(QFontMetricsF(titleFont).elidedText(title.mid(line.textStart()),
                                                             Qt::ElideRight, width));
            break;
        }
        lines.append(title.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

void LibraryNoteCard::Private::layOut()
{
    const QFontMetricsF titleMetrics(titleFont);
    LibraryNoteCardLayout::Measures measures;
    measures.width = q.width();
    // Asks whether the slot would show if the card did. Plain isVisible() is false for everything
    // in a card not on screen yet, and the slots would then get no room.
    if (badges->isVisibleTo(&q))
        measures.badgesWidth = noteCardSlotSize(*badges).width();
    measures.badgesOnLeft = inputs.badgesOnLeft;
    // A function, since the height depends on the width the layout hands in. An empty title still
    // counts as one line. It refers to the local metrics, so it must not outlive this call.
    measures.titleHeight = [this, &titleMetrics](double width) {
        return std::max<qsizetype>(1, titleLines(width).size()) * titleMetrics.lineSpacing();
    };
    measures.showsRule = colors.topIsDark;
    if (caption->isVisibleTo(&q)) {
        // The padding taken off here is added back when the caption is placed. A hint of 16
        // becomes 20, measures 12 in the layout, and ends as a widget 20 high that starts 4 above
        // its row.
        const double natural = std::max(20.0, noteCardSlotSize(*caption).height());
        measures.captionHeight = natural - 2 * noteCardCaptionPadding;
    }
    if (chips->isVisibleTo(&q))
        measures.chipRowWidth = LibraryCardChipRow::rowWidth(inputs.item.floaters.size());
    measures.footerTextHeight = QFontMetricsF(footerFont).height();
    frames = LibraryNoteCardLayout::of(measures);
    // Broken again at the final width and kept, so painting needs no text layout of its own.
    shownTitleLines = titleLines(frames.title.width());
    double widest = 0;
    for (const QString &line : shownTitleLines)
        widest = std::max(widest, titleMetrics.horizontalAdvance(line));
    titleText = QRectF(frames.title.topLeft(), QSizeF(widest, frames.title.height()));

    const auto place = [](QWidget &widget, const QRectF &frame) {
        // Rounds outward to whole pixels, so a fractional frame never cuts its widget: 10.4 to
        // 20.2 becomes 10 to 21.
        widget.setGeometry(frame.toAlignedRect());
    };
    place(*badges, frames.badges);
    place(*actionsButton, frames.actions);
    if (!frames.caption.isEmpty()) {
        // The caption's button reaches 4 past its row on both sides, so it is easy to hit.
        const double width = std::min(frames.caption.width(), noteCardSlotSize(*caption).width());
        // A caption without a width hint gets the full width of its frame instead of none.
        place(*caption, QRectF(frames.caption.left(), frames.caption.top() - noteCardCaptionPadding,
                               width > 0 ? width : frames.caption.width(),
                               frames.caption.height() + 2 * noteCardCaptionPadding));
    }
    // The row nudges its chips a point past its frame, toward the card's corner, and is that
    // much larger than the frame.
    chips->setGeometry(QRect(frames.chips.topLeft().toPoint(), chips->sizeHint()));
    if (bodyView)
        place(*bodyView, frames.body);
    place(*bodyFade, frames.body);
    previewText.setWidth(frames.body.width());
    // The editor is one line high even where the title it stands in for takes two.
    if (titleEditor)
        place(*titleEditor, QRectF(frames.title.left(), frames.title.top(), frames.title.width(),
                                   titleMetrics.height() + 2));
    q.update();
}

// Suppression beats forced hover, and forced hover beats the real pointer. While the list scrolls,
// cards passing under a resting pointer do not light up.
bool LibraryNoteCard::Private::effectiveHover() const
{
    if (inputs.suppressInteractionEffects)
        return false;
    if (inputs.forceHovered)
        return true;
    return hovered && !services.scrollGuard.isScrolling();
}

void LibraryNoteCard::Private::refreshLook(bool animated)
{
    const bool hover = effectiveHover();
    // Selection lifts a card without any pointer on it. Suppressed effects take away the lift, but
    // not the ring, which follows isSelected alone.
    const bool lifted = !inputs.suppressInteractionEffects && (hover || inputs.isSelected);
    const bool animates = animated && !inputs.reduceMotion && !inputs.suppressInteractionEffects;
    const auto follow = [animates](ScheduledTween &tween, double &value, double &current,
                                   double target) {
        // A repeated call must not restart a fade that is already heading to the same target, or
        // it would take longer. At 0.4 on the way to 1, another call for 1 changes nothing, while
        // a call for 0 starts back from 0.4.
        if (target == current && (tween.isRunning() || value == target))
            return;
        current = target;
        if (animates) {
            tween.start(value, target, noteCardFadeSeconds, easeOutCurve());
            return;
        }
        // Stopped before the value is set, so that a fade in progress does not carry on from it.
        tween.stop();
        value = target;
    };
    follow(*hoverTween, hoverAmount, hoverTarget, hover ? 1 : 0);
    follow(*selectionTween, selectionAmount, selectionTarget, inputs.isSelected ? 1 : 0);
    follow(*liftTween, lift, liftTarget, lifted ? 1 : 0);
    applyEffect();
    refreshActionsButton();
    q.update();
}

void LibraryNoteCard::Private::refreshActionsButton()
{
    LibraryCardActionsButton::Look look;
    look.tint = cardTextColor();
    look.showsIcon = effectiveHover() || inputs.forceActionsVisible;
    // The menu needs the real pointer. A forced hover or forced actions can show the icon, but
    // neither gives the button a menu.
    look.hasMenu = hovered && !services.scrollGuard.isScrolling() &&
                   !inputs.suppressInteractionEffects && bool(actions.fillActionsMenu);
    look.reduceMotion = inputs.reduceMotion;
    actionsButton->setFillMenu(actions.fillActionsMenu);
    actionsButton->setLook(look);
}

void LibraryNoteCard::Private::applyEffect()
{
    LibraryCardLiftEffect::Look look;
    look.lift = lift;
    const bool scales = !inputs.suppressInteractionEffects && !inputs.reduceMotion;
    // Half lifted, the scale is 1 + 0.012 * 0.5 = 1.006. With reduced motion it stays 1 while the
    // lift itself is still passed on.
    look.scale = scales ? 1 + (noteCardLiftScale - 1) * lift : 1;
    look.halo = colors.halo.toQColor();
    look.haloAmount = selectionAmount;
    look.concealed = concealed;
    if (look.isAtRest()) {
        if (effect) {
            // The widget owns its effect and deletes it when another or none is set, so this
            // pointer must not be kept.
            effect = nullptr;
            q.setGraphicsEffect(nullptr);
        }
        return;
    }
    if (!effect) {
        effect = new LibraryCardLiftEffect(&q);
        q.setGraphicsEffect(effect);
    }
    effect->setLook(look);
}

void LibraryNoteCard::setConcealed(bool concealed)
{
    if (assignIfChanged(d->concealed, concealed))
        d->applyEffect();
}

bool LibraryNoteCard::isConcealed() const
{
    return d->concealed;
}

double LibraryNoteCard::liftAmount() const
{
    return d->lift;
}

// A card at rest has no effect object, which counts as a scale of 1.
double LibraryNoteCard::scale() const
{
    return d->effect ? d->effect->look().scale : 1;
}

void LibraryNoteCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    d->paint(painter);
}

// Draws back to front: paper, border or ring, title, rule, body text, footer. Child widgets such
// as the slots and the structured body paint themselves on top afterwards.
void LibraryNoteCard::Private::paint(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = q.rect();
    const double radius = LibraryCardLiftEffect::cornerRadius;

    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, colors.top.toQColor());
    paper.setColorAt(1, colors.bottom.toQColor());
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(card, radius, radius);

    // Both strokes lie inside the edge; the ring takes over from the border as the card is
    // selected.
    painter.setBrush(Qt::NoBrush);
    // Runs from 0.52 at rest to 0.7 fully hovered, then shrinks as the ring comes in: hovered and
    // half selected gives 0.7 * 0.5 = 0.35.
    const double borderOpacity = (0.52 + (0.7 - 0.52) * hoverAmount) * (1 - selectionAmount);
    if (borderOpacity > 0) {
        painter.setPen(QPen(noteCardWithOpacity(colors.border, borderOpacity), 1));
        // A stroke is centred on its path, so the path moves in by half the pen, 0.5 here and 1.5
        // for the ring of 3. The radius shrinks equally to keep the corners parallel to the
        // card's.
        painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
    if (selectionAmount > 0) {
        painter.setPen(QPen(noteCardWithOpacity(colors.ring, selectionAmount), 3));
        painter.drawRoundedRect(card.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    }

    // During a rename the editor stands in for the title; a drawn second line would show below it.
    if (!titleEditor) {
        const QFontMetricsF metrics(titleFont);
        painter.setFont(titleFont);
        painter.setPen(cardTextColor());
        // Text is drawn from its baseline, so the first line starts one ascent below the top of
        // the frame.
        double y = frames.title.top() + metrics.ascent();
        for (const QString &line : shownTitleLines) {
            painter.drawText(QPointF(frames.title.left(), y), line);
            y += metrics.lineSpacing();
        }
    }
    if (!frames.rule.isEmpty())
        painter.fillRect(frames.rule, noteCardWithOpacity(colors.accent, noteCardRuleOpacity));

    // The clip holds for the body only; without the restore below, the footer would be clipped
    // away.
    painter.save();
    painter.setClipRect(frames.body);
    if (body == Body::locked) {
        painter.setFont(bodyFont);
        painter.setPen(noteCardWithOpacity(colors.text, noteCardLockedOpacity));
        painter.drawText(frames.body, Qt::AlignLeft | Qt::AlignTop,
                         QCoreApplication::translate("LibraryNoteCard", "Locked"));
    } else if (body == Body::preview) {
        previewText.paint(painter, frames.body.topLeft());
    }
    painter.restore();

    const QFontMetricsF footerMetrics(footerFont);
    painter.setFont(footerFont);
    painter.setPen(noteCardWithOpacity(colors.text, noteCardFooterOpacity));
    // The baseline sits one descent above the frame's bottom, so letters that reach below it still
    // fit.
    painter.drawText(
        QPointF(frames.footerText.left(), frames.footerText.bottom() - footerMetrics.descent()),
        footerMetrics.elidedText(footer, Qt::ElideRight, frames.footerText.width()));
}
