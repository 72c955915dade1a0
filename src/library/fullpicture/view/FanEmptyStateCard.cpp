/*
 * Shows a card of fixed size in the middle of its widget, with a symbol, a message and at most one
 * button, and lets it rise into place while fading in. setContent picks the symbol, the words and
 * the button. setRisen either jumps to an end state or starts a tween, and both ways go through
 * setRiseProgress, which sets the opacity and then the position. A resize places the face again at
 * the progress it has reached.
 */
#include "library/fullpicture/view/FanEmptyStateCard.h"

#include "model/appearance/OverviewChromeColors.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/SpringEasing.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr double emptyCardSymbolPoints = 28;
constexpr double emptyCardMessagePoints = 14;
constexpr double emptyCardSmallButtonPoints = 11;
constexpr double emptyCardRegularButtonPoints = 13;
constexpr int emptyCardSpacing = 8;
constexpr int emptyCardClearSearchTopPadding = 4;
constexpr int emptyCardNewNoteTopPadding = 6;
// The face's fill over what lies behind: light or dark, nearly opaque.
constexpr AppearanceGrey emptyCardFill{{1, 0.82}, {0.16, 0.82}};

// A fixed-size push button that never takes the keyboard from the overview.
QPushButton *emptyCardButton(const QString &title, double points, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFont(Fonts::system(points));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

// The rounded, translucent face the content stands on.
class FanEmptyStateCard::Face final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath shape = continuousRoundedRect(QRectF(rect()), cornerRadius);
        painter.fillPath(shape, emptyCardFill.resolved());
        // Drawn after the fill and along the same path, so that the edge lies on top and shares
        // its corners.
        painter.strokePath(shape, QPen(OverviewChromeColors::barBackgroundStroke.resolved(), 1));
    }
};

// The symbol and the line under it, in the secondary foreground of the appearance in effect,
// the line drawn as written.
class FanEmptyStateCard::Caption final : public QWidget
{
public:
    explicit Caption(QWidget *parent) : QWidget(parent)
    {
        // Measured with the same font that painting uses, so the fixed height holds the symbol,
        // the gap and one line of text. The full face width lets both be centred on the face.
        const QFontMetricsF metrics(font());
        setFixedSize(int(faceWidth),
                     int(std::ceil(symbolHeight() + emptyCardSpacing + metrics.height())));
    }
    void setCaption(const QString &symbol, const QString &message)
    {
        m_symbol = symbol;
        m_message = message;
        // The text is painted, not held by a label, so this name is what gives assistive tools the
        // message.
        setAccessibleName(message);
        update();
    }
    static QFont font() { return Fonts::system(emptyCardMessagePoints, QFont::Medium); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor secondary = OverviewChromeColors::barControlForeground.resolved();
        // The symbol is placed about the middle of the top band, which is symbolHeight() high; the
        // text starts below it after the gap.
        CardSymbols::draw(painter, m_symbol, {width() / 2.0, symbolHeight() / 2},
                          emptyCardSymbolPoints, secondary);
        painter.setFont(font());
        painter.setPen(secondary);
        const double top = symbolHeight() + emptyCardSpacing;
        painter.drawText(QRectF(0, top, width(), height() - top),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, m_message);
    }

private:
    static double symbolHeight()
    {
        return CardSymbols::naturalSize(emptyCardSymbolPoints).height();
    }

    QString m_symbol;
    QString m_message;
};

FanEmptyStateCard::FanEmptyStateCard(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_face(new Face(this)), m_caption(new Caption(m_face)),
      m_clearSearch(emptyCardButton(tr("Clear Search"), emptyCardSmallButtonPoints, m_face)),
      m_newNote(emptyCardButton(tr("New Note"), emptyCardRegularButtonPoints, m_face)),
      m_clearSearchGap(new QSpacerItem(0, 0)), m_newNoteGap(new QSpacerItem(0, 0)),
      m_rise(new ScheduledTween(
          scheduler, [this](double progress) { setRiseProgress(progress); }, this))
{
    // The caption and both buttons are children of the face, so moving or fading the face carries
    // them along.
    m_face->setFixedSize(int(faceWidth), int(faceHeight));
    // The prominent button: the accent behind the title.
    m_newNote->setIcon(
        SymbolRegistry::icon(u"plus", palette().color(QPalette::HighlightedText), 14));
    // A changed copy of the button's own palette, so the accent colours stay with this button and
    // the other one keeps its look.
    QPalette prominent = m_newNote->palette();
    prominent.setColor(QPalette::Button, prominent.color(QPalette::Highlight));
    prominent.setColor(QPalette::ButtonText, prominent.color(QPalette::HighlightedText));
    m_newNote->setPalette(prominent);

    auto *column = new QVBoxLayout(m_face);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(emptyCardSpacing);
    // This stretch and the one at the end share the free height equally, which centres what is
    // shown between them.
    column->addStretch();
    column->addWidget(m_caption, 0, Qt::AlignHCenter);
    column->addItem(m_clearSearchGap);
    column->addWidget(m_clearSearch, 0, Qt::AlignHCenter);
    column->addItem(m_newNoteGap);
    column->addWidget(m_newNote, 0, Qt::AlignHCenter);
    column->addStretch();

    // Starts with the caption alone, fully transparent and at its lowest, until the owner sets the
    // content and calls setRisen.
    setContent(false, false);
    setRiseProgress(0);
}

FanEmptyStateCard::~FanEmptyStateCard() = default;

void FanEmptyStateCard::setContent(bool searching, bool offersNewNote)
{
    // Must be set before message() is called, since that chooses its words by the symbol's name.
    m_symbolName = searching ? QStringLiteral("magnifyingglass") : QStringLiteral("tray");
    m_caption->setCaption(m_symbolName, message());
    // A search takes precedence: New Note stays hidden during one even when it is offered, so the
    // two buttons never show together.
    const bool offersNew = !searching && offersNewNote;
    m_clearSearch->setVisible(searching);
    m_newNote->setVisible(offersNew);
    // Only a shown button keeps its gap, so that the caption alone stands in the middle.
    m_clearSearchGap->changeSize(0, searching ? emptyCardClearSearchTopPadding : 0,
                                 QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_newNoteGap->changeSize(0, offersNew ? emptyCardNewNoteTopPadding : 0, QSizePolicy::Minimum,
                             QSizePolicy::Fixed);
    // A layout does not notice changeSize on its spacers by itself; without this it could go on
    // using the old gaps.
    m_face->layout()->invalidate();
}

QString FanEmptyStateCard::message() const
{
    return m_symbolName == u"tray" ? tr("No notes to show") : tr("No notes found");
}

void FanEmptyStateCard::setRisen(bool risen)
{
    // Asking again for the state already set neither restarts a rise under way nor jumps it to its
    // end.
    if (!assignIfChanged(m_risen, risen))
        return;
    // Comes before the jump below, so that a step of the old tween cannot overwrite it.
    m_rise->stop();
    // Only the rise is animated. Going down happens at once, and with reduced motion so does
    // coming up.
    if (!risen || AccessibilitySettings::reduceMotion()) {
        setRiseProgress(risen ? 1 : 0);
        return;
    }
    const SpringEasing &spring = SpringEasings::spring<420, 82>();
    // The spring supplies the length of the tween as well as its curve.
    m_rise->start(m_riseProgress, 1, spring.seconds, spring.curve);
}

void FanEmptyStateCard::setRiseProgress(double progress)
{
    // Kept as given, while the opacity is clamped. Should a curve run past its end to 1.05, the
    // face is drawn fully opaque and stands 0.05 of riseDistance above its resting place.
    m_riseProgress = progress;
    WidgetOpacity::set(*m_face, std::clamp(progress, 0.0, 1.0));
    placeFace();
}

void FanEmptyStateCard::placeFace()
{
    // At progress 0 the face stands a full riseDistance below the middle, at 0.25 three quarters
    // of it, at 1 none. With reduced motion there is no drop at any progress.
    const double drop =
        AccessibilitySettings::reduceMotion() ? 0 : riseDistance * (1 - m_riseProgress);
    // In a widget smaller than the face these go negative, and the face is cut off about equally
    // on opposite sides once risen.
    m_face->move(int(std::lround((width() - faceWidth) / 2)),
                 int(std::lround((height() - faceHeight) / 2 + drop)));
}

void FanEmptyStateCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The face is positioned by hand, not by a layout, so it has to be centred again for the new
    // size; a rise under way keeps its current drop.
    placeFace();
}
