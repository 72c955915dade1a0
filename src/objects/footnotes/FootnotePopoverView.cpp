/*
 * Builds and paints the contents of a footnote balloon and decides when typed text is handed to
 * its owner. The constructor stacks header, editor and footer, while paintEvent draws the info
 * glyph, focus fill and divider that have no widgets of their own, so layout numbers and painted
 * coordinates must change together. Each edit goes through scheduleCommit, which updates the draft
 * and counter and restarts a short delay; commit then compares the text with the last committed
 * one before calling onCommit. flushPendingCommit takes the same last step without waiting.
 */
#include "objects/footnotes/FootnotePopoverView.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "objects/footnotes/FootnoteBodyEditor.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QLocale>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

constexpr double commitDelaySeconds = 0.2;
constexpr int glyphColumn = 22;

// The palette's own alpha is multiplied by the opacity, so 0.5 with 0.34 gives 0.17, written as
// 0.170. QString::number ignores the user's locale, which keeps the decimal point a dot as a style
// sheet needs.
QString cssColor(const Rgb &color, double opacity = 1)
{
    const QColor c = color.withAlpha(color.alpha * opacity).toQColor();
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'f', 3));
}

QPushButton *closeButton(const FootnotePopoverPalette &palette, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("✕"), parent);
    button->setFixedSize(18, 18);
    button->setFont(Fonts::system(9, QFont::Bold));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QObject::tr("Close"));
    button->setAccessibleName(QObject::tr("Close Footnote"));
    // Without focus on click the caret stays in the editor, so pressing the button does not itself
    // take focus away from the text.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-radius: 9px;"
                       " color: %1; background: %2; }"
                       "QPushButton:hover { color: %3; background: %4; }")
            .arg(cssColor(palette.headerTint, 0.34), cssColor(palette.headerTint, 0.04),
                 cssColor(palette.headerTint, 0.95), cssColor(palette.headerTint, 0.16)));
    return button;
}

QPushButton *removeButton(const FootnotePopoverPalette &palette, QWidget *parent)
{
    auto *button = new QPushButton(QObject::tr("Remove"), parent);
    button->setFont(Fonts::system(11, QFont::Medium));
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(QObject::tr("Remove Footnote"));
    button->setAccessibleDescription(QObject::tr("Deletes this footnote from the note"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0; color: %1;"
                       " background: transparent; text-align: left; }"
                       "QPushButton:hover { color: %2; }")
            .arg(cssColor(palette.bodyTint, 0.6), cssColor(palette.bodyTint, 0.95)));
    return button;
}

} // namespace

FootnotePopoverView::FootnotePopoverView(int number, const QString &initialText,
                                         const FootnotePopoverPalette &palette, Actions actions,
                                         Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_palette(palette), m_actions(std::move(actions)), m_scheduler(scheduler),
      m_editor(new FootnotePlaceholderTextView(this)), m_counter(new QLabel(this)),
      m_draft(initialText), m_committed(initialText)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 21, 18, 20);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setSpacing(11);
    header->addSpacing(glyphColumn);
    auto *title = new QLabel(tr("Footnote %1").arg(number), this);
    title->setFont(Fonts::system(13, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette.headerTint)));
    header->addWidget(title);
    header->addStretch();
    QPushButton *close = closeButton(palette, this);
    // The click only reports to the owner, and an unset action makes it do nothing. A draft still
    // waiting is saved through flushPendingCommit, not here.
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_actions.onClose)
            m_actions.onClose();
    });
    header->addWidget(close);
    auto *headerBox = new QWidget(this);
    headerBox->setFixedHeight(22);
    headerBox->setLayout(header);
    header->setContentsMargins(0, 0, 0, 0);
    column->addWidget(headerBox);
    column->addSpacing(12);

    m_editor->setFixedHeight(int(editorHeight));
    m_editor->setInitialText(initialText);
    QPalette colors = m_editor->palette();
    colors.setColor(QPalette::Text, palette.bodyNSColor.toQColor());
    colors.setColor(QPalette::PlaceholderText, palette.placeholderNSColor.toQColor());
    m_editor->setPalette(colors);
    // Connected after setInitialText, so loading the stored text cannot schedule a commit.
    connect(m_editor, &FootnotePlaceholderTextView::textEdited, this,
            &FootnotePopoverView::scheduleCommit);
    connect(m_editor, &FootnotePlaceholderTextView::focusChanged, this, [this](bool focused) {
        // The focus fill is painted by this widget, not by the editor, so a focus change has to
        // request a repaint here.
        m_editorFocused = focused;
        update();
    });
    column->addWidget(m_editor);
    // Leaves room for the painted divider: 14 above it, 0.5 for the line and 10 below. Counted as
    // 24.5, with 41 of padding, 34 for the header and its gap and 18 of footer, it makes the 117.5
    // of fixedHeight, which must follow changes here.
    column->addSpacing(14 + 0.5 + 10);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(0);
    QPushButton *remove = removeButton(palette, this);
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_actions.onDelete)
            m_actions.onDelete();
    });
    footer->addWidget(remove);
    footer->addStretch();
    QFont counterFont = Fonts::system(10);
    counterFont.setStyleHint(QFont::Monospace);
    m_counter->setFont(counterFont);
    footer->addWidget(m_counter);
    auto *footerBox = new QWidget(this);
    footerBox->setFixedHeight(18);
    footer->setContentsMargins(0, 0, 0, 0);
    footerBox->setLayout(footer);
    column->addWidget(footerBox);
    updateCounter();
}

void FootnotePopoverView::scheduleCommit(const QString &text)
{
    m_draft = text;
    updateCounter();
    // Cancelling first restarts the wait: edits at 0 and 0.1 s give one commit at about 0.3 s,
    // carrying the later text.
    m_pendingCommit.cancel();
    m_pendingCommit = m_scheduler.schedule(Clock::seconds(commitDelaySeconds), this,
                                           [this, text] { commit(text); });
}

void FootnotePopoverView::commit(const QString &text)
{
    // The new text is recorded before onCommit runs, so a flush made from inside that callback
    // finds nothing changed and does not commit twice.
    if (!assignIfChanged(m_committed, text))
        return;
    if (m_actions.onCommit)
        m_actions.onCommit(text);
}

void FootnotePopoverView::flushPendingCommit()
{
    // The draft is already current, so the waiting call can be dropped; if the draft was committed
    // before, commit returns without calling onCommit.
    m_pendingCommit.cancel();
    m_pendingCommit = {};
    commit(m_draft);
}

QString FootnotePopoverView::counterText() const
{
    const QLocale locale;
    return locale.toString(qlonglong(TextCharacters::graphemeCount(m_draft))) +
           QStringLiteral(" / ") + locale.toString(FootnotePlaceholderTextView::maxCharacters);
}

Rgb FootnotePopoverView::counterColor(qsizetype count, const FootnotePopoverPalette &palette)
{
    // A ratio of 0.95 takes the second colour; a stored text longer than the limit has a ratio
    // above 1 and takes the first.
    const double ratio = double(count) / FootnotePlaceholderTextView::maxCharacters;
    if (ratio >= 1)
        return {0.78, 0.32, 0.08, 1};
    if (ratio >= 0.9)
        return {0.74, 0.46, 0.10, 1};
    return palette.bodyTint.withAlpha(palette.bodyTint.alpha * 0.58);
}

void FootnotePopoverView::updateCounter()
{
    m_counter->setText(counterText());
    m_counter->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(cssColor(counterColor(TextCharacters::graphemeCount(m_draft), m_palette))));
}

void FootnotePopoverView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The info glyph at the head of the title.
    const QRectF glyph(18, 21 + 3, 15, 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_palette.glyphTint.toQColor());
    painter.drawEllipse(glyph);
    painter.setPen(m_palette.surfaceTopColor.toQColor());
    painter.setFont(Fonts::system(10, QFont::Bold));
    painter.drawText(glyph, Qt::AlignCenter, QStringLiteral("i"));
    const QRectF editorArea = QRectF(m_editor->geometry()).adjusted(0, 0, 2, 0);
    if (m_editorFocused) {
        // Drawing the letter left a coloured pen behind, which would outline the fill unless it is
        // cleared.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_palette.editorFocusFill.toQColor());
        painter.drawRoundedRect(editorArea, 10, 10);
    }
    // Placed from the editor's real geometry: an editor at y 55 and 92 high ends at 147, which
    // puts the line at 161.
    painter.fillRect(QRectF(18, editorArea.bottom() + 14, width() - 36, 0.5),
                     m_palette.dividerTint.toQColor());
}
