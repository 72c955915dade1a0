/*
 * Shows, updates and fades the card that tells of conflict copies. setInputs takes the callbacks,
 * rebuilds the text while there are copies, and starts a fade only when the count passes between
 * zero and more than zero. fadeTo runs one animation whose values reach the card and its shadow
 * together through setOpacity, and whose end hides the card if the count is still zero. The shadow
 * is a sibling widget, so event() has followWithShadow copy the card's place, visibility and
 * stacking to it after each change.
 */
#include "library/window/ConflictCopyBanner.h"

#include "library/sidebar/SidebarColors.h"
#include "library/window/ConflictCopyBannerLook.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "store/cloud/ConflictCopyNotices.h"
#include "store/cloud/ConflictCopyTitles.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtCore/QEvent>
#include <QtCore/QVariantAnimation>
#include <QtGui/QFontInfo>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>

namespace {

constexpr int conflictMessageLines = 2;

// The message in at most two lines at its width, the second cut short with an ellipsis.
class ConflictBannerMessage final : public QLabel
{
public:
    explicit ConflictBannerMessage(QWidget *parent) : QLabel(parent)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        QFont font = this->font();
        font.setPointSizeF(12);
        font.setWeight(QFont::Medium);
        setFont(font);
        // The metrics follow the label's font, so this limit must come after setFont.
        setMaximumHeight(conflictMessageLines * fontMetrics().lineSpacing());
    }

    // The accessible name keeps the whole text, even while the label shows it cut short.
    void setFullText(const QString &text)
    {
        m_fullText = text;
        setAccessibleName(text);
        fitText();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fitText();
    }

private:
    // Lays the text out on its own to find where the first line breaks. A text of three lines
    // keeps its first, and the other two are joined and elided to one line's width.
    void fitText()
    {
        const int width = contentsRect().width();
        // Before the label has a width there is nothing to fit to. The whole text stands in until
        // resizeEvent fits it again.
        if (width <= 0) {
            setText(m_fullText);
            return;
        }
        QTextLayout layout(m_fullText, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QString> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The line's length is known only once its width is set, so the text is cut out after
            // this.
            line.setLineWidth(width);
            lines.append(m_fullText.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (lines.size() <= conflictMessageLines) {
            setText(m_fullText);
            return;
        }
        // The first line is stored untrimmed, so its length is exactly where the rest begins.
        // Trimming then drops the space at the break.
        const QString rest = m_fullText.mid(lines.first().size()).trimmed();
        setText(lines.first().trimmed() + u'\n' +
                fontMetrics().elidedText(rest, Qt::ElideRight, width));
    }

    QString m_fullText;
};

// The banner's shadow, drawn on the banner's parent around the card.
class ConflictBannerShadow final : public QWidget
{
public:
    ConflictBannerShadow(const ConflictCopyBanner &banner, QWidget *parent)
        : QWidget(parent), m_banner(banner)
    {
        setObjectName(QStringLiteral("library-conflict-banner-shadow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The widget is larger than the card by shadowMargins(), so taking them off gives the
        // card's place back. followWithShadow must add the same margins.
        ConflictCopyBannerLook::paintShadow(
            painter, QRectF(rect().marginsRemoved(ConflictCopyBanner::shadowMargins())),
            m_banner.isDark());
    }

private:
    // Stays valid while the shadow lives, because the banner's destructor deletes the shadow.
    const ConflictCopyBanner &m_banner;
};

} // namespace

ConflictCopyBanner::ConflictCopyBanner(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("library-conflict-banner"));
    setMaximumWidth(maximumWidthPoints);
    auto *message = new ConflictBannerMessage(this);
    m_message = message;
    m_show = new QPushButton(tr("Show"), this);
    m_dismiss = new QPushButton(tr("Dismiss"), this);
    m_dismiss->setAccessibleName(tr("Dismiss conflict notice"));
    for (QPushButton *button : {m_show, m_dismiss}) {
        button->setCursor(Qt::PointingHandCursor);
        // The keys stay with the cards and the list.
        button->setFocusPolicy(Qt::NoFocus);
    }
    // The callback is looked up at the click, so setInputs can replace it without connecting
    // again. An empty one is skipped.
    connect(m_show, &QPushButton::clicked, this, [this] {
        if (m_showAction)
            m_showAction();
    });
    connect(m_dismiss, &QPushButton::clicked, this, [this] {
        if (m_dismissAction)
            m_dismissAction();
    });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(10);
    // The symbol as large as the text beside it.
    layout->addWidget(new SymbolMark(QStringLiteral("doc.on.doc"),
                                     QFontInfo(m_message->font()).pixelSize(),
                                     SidebarColors::libraryAccentColor(), this));
    layout->addWidget(m_message, 1);
    layout->addSpacing(8);
    layout->addWidget(m_show);
    layout->addWidget(m_dismiss);

    m_opacity = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_opacity);
    // The shadow is a child of the parent, since a child of the card would be clipped to it. A
    // graphics effect serves a single widget, so the shadow needs one of its own.
    if (parent) {
        m_shadow = new ConflictBannerShadow(*this, parent);
        m_shadowOpacity = new QGraphicsOpacityEffect(m_shadow);
        m_shadow->setGraphicsEffect(m_shadowOpacity);
        m_shadow->hide();
    }
    setOpacity(0);
    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(int(fadeSeconds * 1000));
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setOpacity(value.toDouble()); });
    // Comes only when a fade runs to its end, not when fadeTo stops it. The count tells which way
    // the fade went.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (m_copyCount == 0)
            hide();
    });
    // setInputs applies a look only when it differs from m_isDark, so the first light palette must
    // be set here.
    applyLook(false);
    hide();
}

ConflictCopyBanner::~ConflictCopyBanner()
{
    // The shadow belongs to the parent and would outlive the card. If the parent deleted it first,
    // the QPointer is null and this does nothing.
    delete m_shadow;
}

QMargins ConflictCopyBanner::shadowMargins()
{
    const int reach = int(std::ceil(RoundedRectShadow::reach(ConflictCopyBannerLook::shadowShape)));
    return {reach, reach, reach, reach};
}

bool ConflictCopyBanner::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        followWithShadow();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ConflictCopyBanner::followWithShadow()
{
    logPlace();
    // Geometry and stacking order are shared only between siblings, so a shadow under another
    // parent is left alone.
    if (!m_shadow || m_shadow->parentWidget() != parentWidget())
        return;
    m_shadow->setGeometry(geometry().marginsAdded(shadowMargins()));
    m_shadow->setVisible(isVisible());
    // The stacking event this causes goes to the shadow, not to the card, so it does not lead back
    // here.
    m_shadow->stackUnder(this);
}

void ConflictCopyBanner::logPlace()
{
    if (m_copyCount == 0 || !isVisible())
        return;
    // The last place is kept while the card is hidden, so showing it again at the same spot logs
    // nothing.
    const QRect place(mapTo(window(), QPoint()), size());
    if (!assignIfChanged(m_loggedPlace, place))
        return;
    RowPlaceLog::log(QStringLiteral("library"), window()->winId(),
                     QStringLiteral("conflict banner"), place);
}

void ConflictCopyBanner::setInputs(Inputs inputs)
{
    m_showAction = std::move(inputs.show);
    m_dismissAction = std::move(inputs.dismiss);
    // The new count must be in place before fadeTo, as show() sends events that make logPlace read
    // it.
    const qsizetype oldCount = std::exchange(m_copyCount, inputs.copies.size());
    // With no copies the old text and look stay, so the card fades out with its last message.
    if (m_copyCount > 0) {
        m_text = messageFor(inputs.copies);
        static_cast<ConflictBannerMessage *>(m_message)->setFullText(m_text);
        setAccessibleName(m_text);
        m_show->setAccessibleName(m_copyCount == 1 ? tr("Show the conflict copy")
                                                   : tr("Show the conflict copies"));
        if (inputs.isDark != m_isDark)
            applyLook(inputs.isDark);
    }
    // From 0 to 2 copies fades in and from 2 to 0 fades out, while from 1 to 3 only the text
    // changes.
    if ((oldCount > 0) != (m_copyCount > 0))
        fadeTo(m_copyCount > 0 ? 1.0 : 0.0);
    // For scripts: the count alone, never a title.
    if (m_copyCount > 0 && oldCount != m_copyCount)
        qCInfo(lcWindows).noquote() << QStringLiteral("library conflict banner shown: %1 copies")
                                           .arg(m_copyCount);
    else if (m_copyCount == 0 && oldCount > 0)
        qCInfo(lcWindows) << "library conflict banner hidden";
}

QString ConflictCopyBanner::messageFor(const QList<NoteRecord> &copies)
{
    // The banner is this computer's own: a locked copy's title may show here.
    const QString title =
        copies.size() == 1 ? ConflictCopyTitles::withoutSuffix(copies.first().title) : QString();
    return ConflictCopyNotices::message(copies.size(), title);
}

void ConflictCopyBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ConflictCopyBannerLook::paintCard(painter, QRectF(rect()), m_isDark);
}

// The text colour is held in the label's palette, but the card and the shadow read m_isDark as
// they paint, so both need a repaint.
void ConflictCopyBanner::applyLook(bool isDark)
{
    m_isDark = isDark;
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, ConflictCopyBannerLook::text(isDark));
    m_message->setPalette(palette);
    update();
    if (m_shadow)
        m_shadow->update();
}

// A fade turned round part-way starts from the opacity reached: stopped at 0.4 on the way in, it
// runs from 0.4 to 0, still over the full 200 ms.
void ConflictCopyBanner::fadeTo(double opacity)
{
    m_fade->stop();
    if (opacity > 0) {
        show();
        raise();
    }
    // No animation runs here, so its finished signal cannot hide the card and this branch must.
    if (AccessibilitySettings::reduceMotion()) {
        setOpacity(opacity);
        if (opacity == 0)
            hide();
        return;
    }
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void ConflictCopyBanner::setOpacity(double opacity)
{
    WidgetOpacity::setEffectOpacity(*m_opacity, opacity);
    if (m_shadowOpacity)
        WidgetOpacity::setEffectOpacity(*m_shadowOpacity, opacity);
}
