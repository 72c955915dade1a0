/*
 * Builds the popover's content once, in the constructor: a header with avatar and name, then the
 * detail rows, then a divider and the action buttons when there are any. The details and links
 * come from LibraryContactInfo; this code turns them into labels and buttons. The palette is set
 * first and shared, since the three builders read their text colour from it. Afterwards a button
 * press passes that action's link to m_onOpenURL, and being shown makes the view colour its parent
 * panel to match.
 */
#include "library/notecard/LibraryContactInfoView.h"

#include "library/notecard/LibraryContactInfo.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The person symbol's rectangle in contactViewAvatar is centred for 44: (44 - 18) / 2 = 13. A new
// side needs a new offset there.
constexpr int contactViewAvatarSide = 44;

QFont contactViewFont(double points, QFont::Weight weight)
{
    // Starts from the application's default font, so the family follows it.
    QFont font;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QString contactViewRgba(const Rgb &color, double opacity)
{
    // arg() writes the opacity with a decimal point in any locale, as the style sheet needs: 0.11
    // stays 0.11.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(channelByte(color.red))
        .arg(channelByte(color.green))
        .arg(channelByte(color.blue))
        .arg(opacity);
}

QLabel *contactViewLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    // The label's palette is copied, changed and set back, so its other roles keep their colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLabel *contactViewSymbol(const QString &name, const QColor &color, int side, int frame)
{
    auto *label = new QLabel;
    // The frame is larger than the symbol, 18 against 12 in the detail rows, so symbols of
    // different widths centre in one column and the texts beside them line up.
    label->setFixedSize(frame, frame);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(SymbolRegistry::icon(name, color, side).pixmap(side, side));
    return label;
}

// A circle of the accent at 0.17 with a 0.25 outline; the initials, or a person without any.
QPixmap contactViewAvatar(const QString &initials, const Rgb &accent, const QColor &foreground,
                          double ratio)
{
    const int side = contactViewAvatarSide;
    // Sized in device pixels but drawn in logical ones: at ratio 2 the pixmap is 88 by 88 while
    // the coordinates below still run to 44.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the outline's width, so the pen of width 1 covers 0 to 44 and is not clipped
    // at the edge.
    const QRectF circle(0.5, 0.5, side - 1, side - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent.withAlpha(0.17).toQColor());
    painter.drawEllipse(circle);
    if (initials.isEmpty()) {
        SymbolRegistry::draw(painter, u"person.fill", QRectF(13, 13, 18, 18), foreground);
    } else {
        // Two or more initials get the smaller size to fit the circle.
        painter.setFont(contactViewFont(initials.size() >= 2 ? 15 : 18, QFont::Bold));
        painter.setPen(foreground);
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, initials);
    }
    // The brush is cleared so the second ellipse adds just the outline; a second 0.17 fill would
    // lie over the initials and deepen the circle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent.withAlpha(0.25).toQColor(), 1));
    painter.drawEllipse(circle);
    return pixmap;
}

} // namespace

LibraryContactInfoView::LibraryContactInfoView(const FloatingContactCard &contact,
                                               QStringView accentHex, Look look,
                                               std::function<void(const QUrl &url)> onOpenURL,
                                               QWidget *parent)
    : QWidget(parent), m_accent(LibraryContactInfo::accentColor(accentHex, look.darkAppearance,
                                                                look.increasedContrast)),
      m_onOpenURL(std::move(onOpenURL))
{
    // The background the tint was measured against.
    const double white = look.darkAppearance ? 0.16 : 0.97;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Rgb{white, white, white}.toQColor());
    colours.setColor(QPalette::WindowText,
                     look.darkAppearance ? QColor(255, 255, 255, 235) : QColor(0, 0, 0, 217));
    colours.setColor(QPalette::ButtonText, colours.color(QPalette::WindowText));
    // Has to come before the builders run, as makeHeader, makeRows and makeActions take their text
    // colour from palette().
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedWidth(fixedWidth);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(14);
    stack->addWidget(makeHeader(contact));
    // Null means the card has no details; adding nothing then also avoids a second gap of 14.
    if (QWidget *rows = makeRows(contact))
        stack->addWidget(rows);
    if (QWidget *actions = makeActions(contact)) {
        auto *divider = new QFrame;
        divider->setObjectName(QStringLiteral("contactDivider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        stack->addWidget(divider);
        stack->addWidget(actions);
    }

    setAccessibleName(LibraryContactInfo::accessibilityLabel(contact));
}

QWidget *LibraryContactInfoView::makeHeader(const FloatingContactCard &contact)
{
    const QColor primary = palette().color(QPalette::WindowText);
    QColor secondary = primary;
    // Scales the existing alpha instead of replacing it: 235 of 255 is about 0.92 on dark, so the
    // secondary text ends near 0.55.
    secondary.setAlphaF(primary.alphaF() * 0.6f);
    const QString name = LibraryContactInfo::displayName(contact);

    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    auto *avatar = new QLabel;
    avatar->setObjectName(QStringLiteral("contactAvatar"));
    avatar->setFixedSize(contactViewAvatarSide, contactViewAvatarSide);
    // The initials come from the display name, so a card with a blank name passes the fallback
    // word to contactInitials.
    avatar->setPixmap(
        contactViewAvatar(contactInitials(name), m_accent, primary, devicePixelRatioF()));
    avatar->setAccessibleName(contactInitials(name));
    row->addWidget(avatar, 0, Qt::AlignVCenter);

    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    QLabel *nameLabel = contactViewLabel(name, contactViewFont(16, QFont::DemiBold), primary);
    nameLabel->setObjectName(QStringLiteral("contactName"));
    nameLabel->setWordWrap(true);
    // Two lines at most: the name's height is capped, the rest is cut.
    nameLabel->setMaximumHeight(QFontMetrics(nameLabel->font()).lineSpacing() * 2);
    names->addWidget(nameLabel);
    names->addWidget(contactViewLabel(QCoreApplication::translate("LibraryContactInfo", "Contact"),
                                      contactViewFont(11.5, QFont::Medium), secondary));
    // Adding the layout to the row gives its labels their parent, so the header owns them.
    row->addLayout(names, 1);
    return header;
}

QWidget *LibraryContactInfoView::makeRows(const FloatingContactCard &contact)
{
    const QList<LibraryContactInfoRow> infoRows = LibraryContactInfo::infoRows(contact);
    if (infoRows.isEmpty())
        return nullptr;
    const QColor primary = palette().color(QPalette::WindowText);
    QColor secondary = primary;
    secondary.setAlphaF(primary.alphaF() * 0.6f);

    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("contactRows"));
    auto *stack = new QVBoxLayout(rows);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    for (const LibraryContactInfoRow &info : infoRows) {
        auto *line = new QHBoxLayout;
        line->setSpacing(10);
        // Kept at the top, beside the title, when the value wraps over several lines.
        line->addWidget(contactViewSymbol(LibraryContactInfo::rowSymbol(info.kind),
                                          m_accent.withAlpha(0.9).toQColor(), 12, 18),
                        0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(contactViewLabel(LibraryContactInfo::rowTitle(info.kind),
                                          contactViewFont(10.5, QFont::DemiBold), secondary));
        QLabel *value = contactViewLabel(info.value, contactViewFont(13, QFont::Normal), primary);
        value->setObjectName(QStringLiteral("contactRowValue"));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        texts->addWidget(value);
        line->addLayout(texts, 1);
        stack->addLayout(line);
    }
    return rows;
}

QWidget *LibraryContactInfoView::makeActions(const FloatingContactCard &contact)
{
    const QList<LibraryContactAction> actions = LibraryContactInfo::contactActions(contact);
    if (actions.isEmpty())
        return nullptr;
    const QColor primary = palette().color(QPalette::WindowText);
    // HexArgb keeps the text's alpha, which the plain colour name would lose: on dark the text
    // colour reads #ebffffff.
    const QString style =
        QStringLiteral("QPushButton { background: %1; border: 0.75px solid %2; border-radius: 8px;"
                       " padding: 7px 0px; color: %3; }")
            .arg(contactViewRgba(m_accent, 0.11), contactViewRgba(m_accent, 0.22),
                 primary.name(QColor::HexArgb));

    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(7);
    for (const LibraryContactAction &action : actions) {
        auto *button =
            new QPushButton(SymbolRegistry::icon(action.systemImage, primary, 12), action.title);
        button->setObjectName(action.id);
        button->setFont(contactViewFont(11.5, QFont::DemiBold));
        button->setStyleSheet(style);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        // The title's width is ignored, so with equal stretch the buttons share the row evenly:
        // four of them have three gaps of 7, and what remains after those 21 is split in quarters.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setAccessibleName(action.title);
        button->setAccessibleDescription(LibraryContactInfo::actionHint(action.kind));
        // The link is copied into the handler, because the list it comes from ends with this
        // method.
        connect(button, &QPushButton::clicked, this, [this, url = action.url] {
            if (m_onOpenURL)
                m_onOpenURL(url);
        });
        line->addWidget(button, 1);
        m_buttons.append(button);
    }
    return row;
}

void LibraryContactInfoView::showEvent(QShowEvent *event)
{
    // The panel around the content takes the background the tint was measured against.
    if (QWidget *panel = parentWidget()) {
        // Done on show because the popover builds the view without a parent, so there is no panel
        // to colour in the constructor.
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, palette().color(QPalette::Window));
        panel->setPalette(colours);
    }
    QWidget::showEvent(event);
}
