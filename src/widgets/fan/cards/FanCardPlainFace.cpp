#include "widgets/fan/cards/FanCardPlainFace.h"

#include "model/appearance/ColorMath.h"
#include "model/fan/FanCardScrollModel.h"
#include "platform/desktop/Fonts.h"
#include "widgets/fan/cards/FanCardSlot.h"
#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <optional>

namespace {

// The card's frame, which the paper fills, and a clear pixel round it: posed frames drawn from
// the cached picture get smooth edges from the filtering alone, with no antialiasing.
constexpr QSize paperSize(292, 404);
constexpr int clearEdge = 1;
constexpr double paperRadius = 14;
constexpr double paperMargin = 16;
constexpr double bodyFade = 22;

QColor hexColor(const QString &hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

// Note text is shown as written, never read as markup.
QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The body's window stays for new text of the same note, so a scrolled body keeps its place.
bool keepsBodySlot(const FanCardFaceInputs &a, const FanCardFaceInputs &b)
{
    const auto bodyNote = [](const FanCardFaceInputs &inputs) {
        return inputs.fullBody ? std::optional(inputs.fullBody->noteID) : std::nullopt;
    };
    return a.isCentered == b.isCentered && a.bodyScroll == b.bodyScroll && a.scale == b.scale &&
           bodyNote(a) == bodyNote(b);
}

// In place: a new text measures again, and the offset stays while its height does.
void showBodyText(FanScrollingBodySlot &slot, const FanCardFaceInputs &inputs)
{
    slot.setTraceLabel(inputs.note.title);
    if (auto *text = qobject_cast<QLabel *>(slot.content()))
        text->setText(inputs.fullBody->body);
}

} // namespace

FanCardPlainFace::FanCardPlainFace(Scheduler &scheduler, QWidget *parent)
    : FanCardFace(parent), m_scheduler(scheduler), m_layout(new QVBoxLayout(this)),
      m_title(plainLabel(this)), m_preview(plainLabel(this)), m_footer(plainLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(paperSize + QSize(2 * clearEdge, 2 * clearEdge));
    m_title->setWordWrap(false);
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_preview, 1);
    m_layout->addWidget(m_footer);
    setFaceInputs({});
}

void FanCardPlainFace::setFaceInputs(const FanCardFaceInputs &inputs)
{
    const bool keepsBody = keepsBodySlot(m_inputs, inputs);
    m_inputs = inputs;
    const NotePreview &note = m_inputs.note;
    const double scale = m_inputs.scale;
    const int margin = qRound(paperMargin * scale) + clearEdge;
    m_layout->setContentsMargins(margin, margin, margin, margin);

    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, hexColor(note.textHex));
    setPalette(palette);
    m_title->setFont(Fonts::system(16 * scale, QFont::DemiBold));
    m_preview->setFont(Fonts::system(13 * scale));
    m_footer->setFont(Fonts::system(11 * scale));

    m_title->setText(FanCardSlot::accessibilityTitle(note));
    m_preview->setText(note.bodyPreview);
    m_footer->setText(QLocale().toString(note.modifiedDate.toQDateTime(), QLocale::ShortFormat));
    m_footer->setVisible(!m_inputs.hidesFooter);
    if (!keepsBody)
        rebuildBody();
    else if (m_bodySlot)
        showBodyText(*m_bodySlot, m_inputs);
    const bool showsBody = m_bodySlot && m_inputs.fullBodyActive;
    m_preview->setVisible(!showsBody);
    if (m_bodySlot)
        m_bodySlot->setVisible(showsBody);
    update();
}

void FanCardPlainFace::rebuildBody()
{
    if (m_bodySlot) {
        // This may run inside a callback from the old body: it goes on a later turn, and its
        // heights, now of a body no longer shown, no longer reach the scroll model.
        m_bodySlot->detachFromScroll();
        m_bodySlot->hide();
        m_layout->removeWidget(m_bodySlot);
        m_bodySlot->deleteLater();
        m_bodySlot = nullptr;
    }
    if (!m_inputs.isCentered || !m_inputs.fullBody || !m_inputs.bodyScroll)
        return;
    QLabel *text = plainLabel(nullptr);
    text->setFont(Fonts::system(13 * m_inputs.scale));
    text->setText(m_inputs.fullBody->body);
    m_bodySlot = new FanScrollingBodySlot(*m_inputs.bodyScroll, bodyFade * m_inputs.scale,
                                          m_inputs.note.title, text, m_scheduler, this);
    m_layout->insertWidget(m_layout->indexOf(m_preview) + 1, m_bodySlot, 1);
}

void FanCardPlainFace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, clearEdge, 0, height() - clearEdge);
    paper.setColorAt(0, hexColor(m_inputs.note.topHex));
    paper.setColorAt(1, hexColor(m_inputs.note.bottomHex));
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    const double radius = paperRadius * m_inputs.scale;
    const QRectF sheet = QRectF(rect()).adjusted(clearEdge, clearEdge, -clearEdge, -clearEdge);
    painter.drawRoundedRect(sheet, radius, radius);
}
