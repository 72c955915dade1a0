/*
 * Takes one authentication attempt from the click to its result. authenticate() marks the attempt
 * as running and hands over a callback; the callback clears that mark, drops a cancelled reply and
 * passes any other to finish(), which opens the gate or records the denial. A refusal also shakes
 * the lock: one animation writes an offset, and GateLock reads it when painting. Replies may come
 * late, so the callback holds a guarded pointer to the gate and shares its token.
 */
#include "popover/locked/LockedSectionGate.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <numbers>

namespace {

constexpr double lockPoints = 36;
constexpr double shakeAmplitude = 6;
constexpr int shakeMs = 450;

// The lock drawn where the gate's shake puts it.
class GateLock : public QWidget
{
public:
    GateLock(const LockedSectionGate &gate, const QColor &accent, QWidget *parent)
        : QWidget(parent), m_gate(gate), m_accent(accent)
    {
        // Leaves room for the swing on both sides plus a small margin: 36 + 2 * 6 + 4 = 52 wide
        // and 36 + 4 = 40 high. Without the amplitude in the width, the lock would be clipped at
        // the ends of its swing.
        setFixedSize(int(lockPoints + 2 * shakeAmplitude + 4), int(lockPoints + 4));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        TitleGlyphs::draw(painter, TitleGlyphs::Symbol::LockFill,
                          QPointF(width() / 2.0 + m_gate.shakeOffset(), height() / 2.0),
                          lockPoints, m_accent);
    }

private:
    // Bound while the gate is still being constructed, so the constructor may store it but not
    // read from it.
    const LockedSectionGate &m_gate;
    QColor m_accent;
};

QIcon openLockIcon(const QColor &color)
{
    constexpr int side = 16;
    // 32 by 32 pixels at a ratio of 2 give 16 by 16 logical units, sharp on dense screens. The
    // ratio has to be set before the painter starts, because the drawing below uses logical units:
    // centre (8, 8), size 14.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    TitleGlyphs::draw(painter, TitleGlyphs::Symbol::LockOpenFill, QPointF(side / 2.0, side / 2.0),
                      side - 2, color);
    return QIcon(pixmap);
}

} // namespace

LockedSectionGate::LockedSectionGate(const QColor &accent,
                                     DeviceOwnerAuthentication &authentication, QWidget *parent)
    : QWidget(parent), m_authentication(authentication), m_accent(accent),
      m_lock(new GateLock(*this, accent, this)), m_title(new QLabel(tr("Locked Notes"), this)),
      m_explanation(new QLabel(this)), m_unlock(new QPushButton(tr("Unlock"), this)),
      m_shakeAnimation(new QVariantAnimation(this))
{
    setAccessibleName(tr("Locked notes. Authenticate to view."));
    QFont titleFont = font();
    titleFont.setPointSizeF(14);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    QFont lineFont = font();
    lineFont.setPointSizeF(12);
    m_explanation->setFont(lineFont);
    m_explanation->setAlignment(Qt::AlignHCenter);
    m_title->setAlignment(Qt::AlignHCenter);
    QPalette muted = palette();
    muted.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    m_explanation->setPalette(muted);

    // This desktop offers no fingerprint prompt of its own: the button always reads "Unlock".
    m_unlock->setIcon(openLockIcon(accent));
    m_unlock->setDefault(true);
    QPalette tinted = m_unlock->palette();
    tinted.setColor(QPalette::Button, accent);
    m_unlock->setPalette(tinted);
    connect(m_unlock, &QPushButton::clicked, this, &LockedSectionGate::authenticate);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    // This stretch and the one at the end share the spare height, which keeps the group vertically
    // centred.
    layout->addStretch();
    layout->addWidget(m_lock, 0, Qt::AlignHCenter);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    layout->addWidget(m_explanation, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(m_unlock, 0, Qt::AlignHCenter);
    layout->addStretch();

    m_shakeAnimation->setStartValue(0.0);
    m_shakeAnimation->setEndValue(1.0);
    m_shakeAnimation->setDuration(shakeMs);
    connect(m_shakeAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setShakeOffset(shakeOffsetAt(value.toDouble())); });
    // At progress 1 the sine is only nearly zero in floating point, so the end puts the lock back
    // exactly.
    connect(m_shakeAnimation, &QVariantAnimation::finished, this, [this] { setShakeOffset(0); });
    refreshTexts();
}

LockedSectionGate::~LockedSectionGate()
{
    // The callback shares ownership of the token, so the mark stays readable after the gate is
    // gone.
    m_token->cancelled = true;
}

double LockedSectionGate::shakeOffsetAt(double progress)
{
    // The angle runs from 0 to 4π, two full periods. Progress 0.125 gives sin(π/2) = 1 and an
    // offset of 6, 0.375 gives -6, and 0.5 is back at 0 before the second swing.
    return shakeAmplitude * std::sin(progress * std::numbers::pi * 4);
}

void LockedSectionGate::setShakeOffset(double offset)
{
    m_shakeOffset = offset;
    m_lock->update();
}

void LockedSectionGate::setAuthenticated(bool authenticated)
{
    // The signal goes out only on a real change, and after the new value is stored, so a slot that
    // reads authenticated() sees it.
    if (assignIfChanged(m_authenticated, authenticated))
        Q_EMIT authenticatedChanged(authenticated);
}

QString LockedSectionGate::explanation() const
{
    return m_denied ? tr("Authentication failed. Try again.")
                    : tr("Authenticate to view your locked notes.");
}

// Derives the text and the button state from m_denied and m_evaluating; call it after changing
// either, as nothing else updates them.
void LockedSectionGate::refreshTexts()
{
    m_explanation->setText(explanation());
    m_unlock->setEnabled(!m_evaluating);
}

void LockedSectionGate::authenticate()
{
    if (m_evaluating || m_authenticated)
        return;
    // All state is set before the request goes out, so a reply delivered during the call itself
    // still finds a running attempt to clear.
    m_evaluating = true;
    m_denied = false;
    // Reusing the token cannot revive an older attempt: m_evaluating stays set until that
    // attempt's reply has arrived, and the guard above turns away a new one until then.
    m_token->cancelled = false;
    refreshTexts();
    const QPointer<LockedSectionGate> self(this);
    const std::shared_ptr<Attempt> token = m_token;
    m_authentication.authenticate(reason(), [self, token](DeviceOwnerAuthentication::Outcome outcome) {
        if (!self)
            return;
        // Cleared before the cancelled check. Otherwise a gate hidden during an attempt would come
        // back with its button disabled and authenticate() refusing to run.
        self->m_evaluating = false;
        self->refreshTexts();
        // The gate was hidden meanwhile: whatever the reply says, the section stays closed.
        if (token->cancelled)
            return;
        switch (outcome) {
        case DeviceOwnerAuthentication::Outcome::Authenticated:
            self->finish(Reply::Authenticated);
            break;
        case DeviceOwnerAuthentication::Outcome::Refused:
            self->finish(Reply::Refused);
            break;
        // These three outcomes mean that no answer was obtained from the user, so they share a
        // reply that shows the failure text without a shake.
        case DeviceOwnerAuthentication::Outcome::Unavailable:
        case DeviceOwnerAuthentication::Outcome::NoAgent:
        case DeviceOwnerAuthentication::Outcome::PolicyMissing:
            self->finish(Reply::Unavailable);
            break;
        }
    });
}

void LockedSectionGate::finish(Reply reply)
{
    if (reply == Reply::Authenticated) {
        // m_denied is already false from the start of the attempt, so the texts need no refresh
        // here.
        setAuthenticated(true);
        return;
    }
    m_denied = true;
    refreshTexts();
    // Without a way to ask there is nothing the user got wrong: no shake.
    if (reply == Reply::Unavailable)
        return;
    // Counted before the motion check, so shakeCount() rises on each refusal even when reduced
    // motion keeps the lock still.
    ++m_shake;
    if (AccessibilitySettings::reduceMotion())
        return;
    // start() does nothing on a running animation; stopping first lets a second refusal within 450
    // ms shake from the beginning.
    m_shakeAnimation->stop();
    m_shakeAnimation->start();
}

void LockedSectionGate::hideEvent(QHideEvent *event)
{
    // Only marks the token. m_evaluating stays set because the request itself is still running,
    // and m_authenticated is left as it is.
    m_token->cancelled = true;
    QWidget::hideEvent(event);
}
