#include "library/window/ConflictCopyBanner.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "store/cloud/ConflictCopyNotices.h"
#include "store/cloud/ConflictCopyTitles.h"

#include <QtCore/QVariantAnimation>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

ConflictCopyBanner::ConflictCopyBanner(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("library-conflict-banner"));
    setMaximumWidth(maximumWidthPoints);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_show = new QPushButton(tr("Show"), this);
    m_dismiss = new QPushButton(tr("Dismiss"), this);
    m_dismiss->setAccessibleName(tr("Dismiss conflict notice"));
    for (QPushButton *button : {m_show, m_dismiss}) {
        button->setCursor(Qt::PointingHandCursor);
        // The keys stay with the cards and the list.
        button->setFocusPolicy(Qt::NoFocus);
    }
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
    layout->addWidget(m_message, 1);
    layout->addSpacing(8);
    layout->addWidget(m_show);
    layout->addWidget(m_dismiss);

    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(int(fadeSeconds * 1000));
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_opacity->setOpacity(value.toDouble()); });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (m_copyCount == 0)
            hide();
    });
    hide();
}

ConflictCopyBanner::~ConflictCopyBanner() = default;

void ConflictCopyBanner::setInputs(Inputs inputs)
{
    m_showAction = std::move(inputs.show);
    m_dismissAction = std::move(inputs.dismiss);
    const qsizetype oldCount = std::exchange(m_copyCount, inputs.copies.size());
    if (m_copyCount > 0) {
        m_message->setText(messageFor(inputs.copies));
        setAccessibleName(m_message->text());
        m_show->setAccessibleName(m_copyCount == 1 ? tr("Show the conflict copy")
                                                   : tr("Show the conflict copies"));
        if (!m_lookApplied || inputs.isDark != m_isDark)
            applyLook(inputs.isDark);
    }
    if ((oldCount > 0) != (m_copyCount > 0))
        fadeTo(m_copyCount > 0 ? 1.0 : 0.0);
    // For scripts: the count alone, never a title.
    if (m_copyCount > 0 && oldCount != m_copyCount)
        qCInfo(lcWindows).noquote() << QStringLiteral("library conflict banner shown: %1 copies")
                                           .arg(m_copyCount);
}

QString ConflictCopyBanner::message() const
{
    return m_message->text();
}

QString ConflictCopyBanner::messageFor(const QList<NoteRecord> &copies)
{
    // The banner is this computer's own: a locked copy's title may show here.
    const QString title =
        copies.size() == 1 ? ConflictCopyTitles::withoutSuffix(copies.first().title) : QString();
    return ConflictCopyNotices::message(copies.size(), title);
}

void ConflictCopyBanner::applyLook(bool isDark)
{
    m_isDark = isDark;
    m_lookApplied = true;
    // A translucent card of the window's own shade, outlined lightly.
    const QColor fill = isDark ? QColor(0x3A, 0x3A, 0x3C, 235) : QColor(0xF6, 0xF6, 0xF6, 235);
    const QColor border = isDark ? QColor(255, 255, 255, qRound(0.09 * 255))
                                 : QColor(0, 0, 0, qRound(0.1 * 255));
    const QColor text = isDark ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x1F, 0x1F, 0x1F);
    const auto rgba = [](const QColor &color) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(color.alphaF(), 0, 'f', 2);
    };
    setStyleSheet(QStringLiteral("#library-conflict-banner { background: %1; border: 1px solid %2;"
                                 " border-radius: 10px; } QLabel { color: %3; }")
                      .arg(rgba(fill), rgba(border), rgba(text)));
}

void ConflictCopyBanner::fadeTo(double opacity)
{
    m_fade->stop();
    if (opacity > 0) {
        show();
        raise();
    }
    if (AccessibilitySettings::reduceMotion()) {
        m_opacity->setOpacity(opacity);
        if (opacity == 0)
            hide();
        return;
    }
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}
