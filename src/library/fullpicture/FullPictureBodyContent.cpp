/*
 * Shows one of two children in a single column without margins: a body view made on the first
 * body, or a placeholder label. Each showBody call fills the side it needs and then sets the
 * visibility of both.
 */
#include "library/fullpicture/FullPictureBodyContent.h"

#include "library/cardbody/CardBodyView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double emptyNoteTextAlpha = 0.5;

} // namespace

FullPictureBodyContent::FullPictureBodyContent(const FullPictureCardServices &services,
                                               QWidget *parent)
    : QWidget(parent), m_services(services), m_placeholder(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_placeholder->setTextFormat(Qt::PlainText);
    m_placeholder->setWordWrap(true);
    m_placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_placeholder->setText(QCoreApplication::translate("FullPictureCard", "Empty note"));
    layout->addWidget(m_placeholder);
}

void FullPictureBodyContent::showBody(std::optional<StructuredCardBody> body,
                                      const QColor &textColor, const QFont &bodyFont)
{
    if (body) {
        if (!m_bodyView) {
            m_bodyView = new CardBodyView(m_services.scheduler, m_services.buttons,
                                          m_services.openLink, this);
            // Index 0 puts the view above the placeholder, which the constructor added first.
            static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_bodyView);
        }
        m_bodyView->setInputs(std::move(*body));
    } else {
        QPalette palette = m_placeholder->palette();
        QColor color = textColor;
        // Scales the colour's own alpha: a text colour at 0.8 gives a placeholder at 0.4.
        color.setAlphaF(float(color.alphaF() * emptyNoteTextAlpha));
        palette.setColor(QPalette::WindowText, color);
        m_placeholder->setPalette(palette);
        m_placeholder->setFont(bodyFont);
    }
    // Moving out of *body leaves the optional engaged, so has_value() still tells whether a body
    // was given.
    if (m_bodyView)
        m_bodyView->setVisible(body.has_value());
    m_placeholder->setVisible(!body);
}

bool FullPictureBodyContent::showsPlaceholder() const
{
    // Reads the label's own hidden flag, so the answer holds even while a parent is not on screen.
    return !m_placeholder->isHidden();
}
