/*
 * Draws one card: the paper, the locked text and the date are painted, while the title, badges and
 * body are child widgets. Construction, new inputs and a new paper size all go through
 * applyInputs, which sizes the card, styles the parts, makes or drops the body, settles the
 * footer's opacity and places everything before the body gets its inputs. Geometry is not cached
 * but computed from m_inputs, m_paperSize and m_dateFont, so these must be current before anything
 * is placed or painted.
 */
#include "library/fullpicture/FullPictureCard.h"

#include "library/fullpicture/FullPictureBodyLayers.h"
#include "library/fullpicture/FullPictureDictationIndicator.h"
#include "windows/services/FullPictureCardActions.h"
#include "library/fullpicture/FullPictureCardBadges.h"
#include "library/fullpicture/FullPictureCardGeometry.h"
#include "library/fullpicture/FullPictureCardSurface.h"
#include "library/fullpicture/FullPictureStackBadge.h"
#include "library/fullpicture/MarqueeText.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/objects/cards/CardTimeTexts.h"
#include "model/previews/FullPictureCardRules.h"
#include "model/richtext/TextHyperlink.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/fan/cards/FanCardSlot.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>
#include <utility>

namespace {

// Sizes at scale 1: at a scale of 0.8 the title is set at 12 points.
constexpr double cardTitlePoints = 15;
constexpr double cardBodyPoints = 13.5;
constexpr double cardDatePoints = 10;

} // namespace

// The initialisers read the scheduler from m_services, as the parameter has been moved from, and
// the stack badge takes a reference to the bubble. So m_services must be initialised before the
// parts and the bubble before the badge; the members' declaration order decides this.
FullPictureCard::FullPictureCard(FullPictureCardServices services, QWidget *parent)
    : FanCardFace(parent), m_services(std::move(services)), m_paperSize(FanCardSlot::cardSize),
      m_footerFade(new ScheduledTween(
          m_services.scheduler, [this](double value) { setFooterOpacity(value); }, this)),
      m_title(new MarqueeText(m_services.scheduler, this)),
      m_reminderBadge(new FullPictureReminderBadge(this)), m_pinStar(new FullPicturePinStar(this)),
      m_stackBubble(new FullPictureStackBubble(this)),
      m_stackBadge(new FullPictureStackBadge(m_services.scheduler, *m_stackBubble, this))
{
    // The paper does not fill the widget: the margin kept for its shadow has to let the background
    // through.
    setAttribute(Qt::WA_TranslucentBackground);
    m_title->setStaticAlignment(Qt::AlignCenter);
    if (m_services.actions)
        m_dictation = new FullPictureDictationIndicator(*m_services.actions, *this);
    // Reads m_inputs at the click, so the badge opens the note shown at that moment.
    connect(m_reminderBadge, &QAbstractButton::clicked, this, [this] {
        if (m_services.actions)
            m_services.actions->openNoteReminders(m_inputs.note.id, std::nullopt);
    });
    // Old and new inputs are both defaults here, so the parts get a first styling without a footer
    // fade.
    applyInputs(std::exchange(m_inputs, {}));
}

FullPictureCard::~FullPictureCard() = default;

void FullPictureCard::setFaceInputs(const FanCardFaceInputs &inputs)
{
    // Stores the new inputs first and hands over the former ones, which applyInputs needs to
    // recognise a change of the footer.
    applyInputs(std::exchange(m_inputs, inputs));
}

void FullPictureCard::setPaperSize(const QSizeF &size)
{
    m_paperSize = size;
    // Old and new inputs are the same object, so no footer change is seen and a running fade
    // carries on.
    applyInputs(m_inputs);
}

QRectF FullPictureCard::cardRect() const
{
    // Centres the paper in the wider widget: a paper 200 wide with a shadow reach of 12 makes a
    // widget 224 wide and a left edge at 12.
    return {QPointF((width() - m_paperSize.width()) / 2, (height() - m_paperSize.height()) / 2),
            m_paperSize};
}

FullPictureCardGeometry FullPictureCard::geometryNow() const
{
    return FullPictureCardGeometry::of(cardRect(), m_inputs.scale,
                                       !m_inputs.note.isTitleDividerHidden, footerHeight());
}

double FullPictureCard::footerHeight() const
{
    return QFontMetricsF(m_dateFont).height();
}

void FullPictureCard::applyInputs(const FanCardFaceInputs &old)
{
    const NotePreview &note = m_inputs.note;
    const double s = m_inputs.scale;
    // Rounded up, so the shadow is not cut off at the widget's edge.
    const int reach = int(std::ceil(FullPictureCardSurface::shadowReach(s)));
    setFixedSize(int(std::ceil(m_paperSize.width())) + 2 * reach,
                 int(std::ceil(m_paperSize.height())) + 2 * reach);

    const QColor text = FullPictureCardRules::textColor(note).toQColor();
    const QColor paperBottom = ColorMath::colorFromHex(note.bottomHex).toQColor();
    // Links and accents on the card read against its bottom paper colour.
    QPalette palette = this->palette();
    const QColor tint =
        TextHyperlink::linkColor(ColorMath::colorFromHex(note.bottomHex)).toQColor();
    palette.setColor(QPalette::Link, tint);
    palette.setColor(QPalette::Highlight, tint);
    setPalette(palette);

    NoteFontRegistry &fonts = NoteFontRegistry::shared();
    m_title->setText(FullPictureCardRules::displayTitle(note.title));
    m_title->setTextFont(fonts.fontPair(note.fontChoice, cardTitlePoints * s, QFont::Bold).font);
    m_title->setColor(text);
    m_title->setActive(m_inputs.isCentered);

    m_reminderBadge->setVisible(note.hasReminders);
    m_reminderBadge->showNote(note, s);
    m_pinStar->setVisible(note.isPinned);
    m_pinStar->showNote(note, s);
    m_stackBadge->setVisible(note.stackName.has_value());
    // A bubble at opacity 0 stays hidden, so new inputs do not bring it up by themselves.
    m_stackBubble->setVisible(note.stackName.has_value() && m_stackBubble->opacity() > 0);
    if (note.stackName)
        m_stackBadge->showStack(*note.stackName, text, paperBottom, s);

    m_dateFont = Fonts::system(cardDatePoints * s, QFont::Medium);
    // Worked out against the scheduler's clock now; the text stays as it is until the inputs are
    // applied again.
    m_dateText = FullPictureCardRules::modifiedDateText(CardTimeTexts::current(), note.modifiedDate,
                                                        m_services.scheduler.clock().now());

    const bool lockedOut = FullPictureCardRules::isLockedOut(note);
    if (lockedOut && m_body) {
        // It may be the sender of the action that locked the note.
        m_body->hide();
        m_body->deleteLater();
        // Cleared now, so that the steps below skip the body that is waiting for its deletion.
        m_body = nullptr;
    } else if (!lockedOut && !m_body) {
        m_body = new FullPictureBodyLayers(m_services, this);
        m_body->show();
        // A new child lies on top of its siblings, so the title is brought back above the body.
        m_title->raise();
    }
    // A locked-out card keeps its footer even when the inputs ask to hide it.
    const bool footerHidden = m_inputs.hidesFooter && !lockedOut;
    // Compares the effective states, lock included: a card with hidesFooter set whose note becomes
    // locked goes from hidden to shown and fades in, though hidesFooter itself did not change.
    // Without a change the opacity is set directly, unless a fade is running, which that would cut
    // short.
    if (footerHidden != (old.hidesFooter && !FullPictureCardRules::isLockedOut(old.note)))
        m_footerFade->startOrJump(m_footerOpacity, footerHidden ? 0 : 1, footerFadeSeconds,
                                  easeOutCurve());
    else if (!m_footerFade->isRunning())
        setFooterOpacity(footerHidden ? 0 : 1);
    describePaintedTexts(lockedOut, footerHidden);

    // Needed even when setFixedSize has already led here through resizeEvent: the date font, the
    // badges and the body may have changed since.
    placeParts();
    if (m_body) {
        const FullPictureCardGeometry geometry = geometryNow();
        // The same length the body layers use for their fade, so the colours picked here match its
        // two ends. With the body's bottom at 300 and a scale of 0.5 the fade starts at 289.
        const double fadeTop = geometry.body.bottom() - FullPictureBodyLayers::fadeLength * s;
        const FullPictureCardSurface::Look look = FullPictureCardSurface::lookOf(note, s);
        // The body font is not multiplied by the scale, which reaches the body separately as its
        // displayScale.
        m_body->showInputs(
            m_inputs, {text, fonts.font(note.fontChoice, cardBodyPoints)},
            FullPictureCardSurface::paperAt(look, geometry.paper, fadeTop),
            FullPictureCardSurface::paperAt(look, geometry.paper, geometry.body.bottom()));
    }
    update();
}

// The words the card paints rather than shows in widgets; the lock glyph is decoration.
void FullPictureCard::describePaintedTexts(bool lockedOut, bool footerHidden)
{
    QStringList texts;
    if (lockedOut)
        texts.append(FullPictureCardSurface::lockedText());
    // Follows the wanted state, not the current opacity, so the date drops out of the description
    // as soon as the footer starts to fade.
    if (!footerHidden && !m_dateText.isEmpty())
        texts.append(m_dateText);
    setAccessibleDescription(texts.join(QStringLiteral(", ")));
}

void FullPictureCard::placeParts()
{
    const double s = m_inputs.scale;
    const FullPictureCardGeometry geometry = geometryNow();
    const QRectF title = geometry.title(FullPictureCardRules::badgeCount(m_inputs.note), s);
    // The title takes its own height, at most that of its box, and is centred in it: a title 20
    // high in a box from 10 to 40 starts at 15.
    const double titleHeight = std::min<double>(m_title->sizeHint().height(), title.height());
    m_title->setGeometry(
        QRectF(title.left(), title.center().y() - titleHeight / 2, title.width(), titleHeight)
            .toRect());

    // Rounds outwards, so a box at a fractional position is covered completely.
    m_pinStar->setGeometry(geometry.starBox(s).toAlignedRect());
    const double inset = FullPictureCardRules::reminderBadgeInset(s);
    // The widget reaches past the badge's box by the inset on each side: a box 14 wide with an
    // inset of 3 gets a widget 20 wide.
    m_reminderBadge->setGeometry(geometry.reminderBox(m_inputs.note.isPinned, s)
                                     .adjusted(-inset, -inset, inset, inset)
                                     .toRect());

    const QRectF badge = geometry.stackBadge(s);
    m_stackBadge->setGeometry(badge.toAlignedRect());
    // Only moved: its position is derived from the size the bubble already has.
    m_stackBubble->move(
        FullPictureCardGeometry::stackBubble(badge, m_stackBubble->size(), s).topLeft().toPoint());
    // The body or the title may have been stacked above the bubble since the last placing.
    m_stackBubble->raise();
    if (m_body)
        m_body->setGeometry(geometry.body.toAlignedRect());
    if (m_dictation) {
        // The card may have been given another note, so the identifier is passed on at each
        // placing.
        m_dictation->setNoteID(m_inputs.note.id);
        m_dictation->place(cardRect(), FullPictureCardRules::reminderBadgeInset(s) + 6 * s);
    }
}

void FullPictureCard::setFooterOpacity(double opacity)
{
    // Kept as the start of the next fade, so one reversed at 0.4 continues from 0.4 instead of
    // jumping. The stack badge gets the value directly, the painted date through the repaint, and
    // both fade together.
    m_footerOpacity = opacity;
    m_stackBadge->setFade(opacity);
    update();
}

void FullPictureCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FullPictureCardSurface::paint(painter, geometryNow(),
                                  FullPictureCardSurface::lookOf(m_inputs.note, m_inputs.scale),
                                  {m_dateText, m_dateFont, m_footerOpacity},
                                  FullPictureCardRules::isLockedOut(m_inputs.note));
}

void FullPictureCard::resizeEvent(QResizeEvent *event)
{
    FanCardFace::resizeEvent(event);
    placeParts();
}
