/*
 * Lays out a settings line as nested box layouts: an icon and a column of title and subtitle form
 * the stretching left part, and the trailing control follows it. The icon is a small widget that
 * draws its symbol by name through SymbolRegistry. The constructor builds everything once;
 * afterwards only the subtitle's text and visibility change.
 */
#include "settings/cards/GeneralRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int generalRowIconBox = 18;
constexpr double generalRowIconPoints = 15;

class GeneralRowIcon final : public QWidget
{
public:
    GeneralRowIcon(QString name, QColor color, QWidget *parent)
        : QWidget(parent), m_name(std::move(name)), m_color(std::move(color))
    {
        setFixedSize(generalRowIconBox, generalRowIconBox);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // (18 - 15) / 2 gives 1.5 points on each side, which centres the symbol; the points
        // constant being a double keeps the division from truncating.
        const double inset = (generalRowIconBox - generalRowIconPoints) / 2;
        SymbolRegistry::draw(painter, m_name,
                             QRectF(inset, inset, generalRowIconPoints, generalRowIconPoints), m_color);
    }

private:
    QString m_name;
    QColor m_color;
};

} // namespace

GeneralRow::GeneralRow(const QString &title, const QString &subtitle, const QString &icon,
                       const QColor &iconColor, QWidget *trailing, QWidget *parent)
    : QWidget(parent), m_subtitle(new QLabel(subtitle)), m_trailing(trailing)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *label = new QHBoxLayout;
    label->setSpacing(14);
    if (!icon.isEmpty())
        label->addWidget(new GeneralRowIcon(icon, iconColor, this), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title);
    titleLabel->setFont(Fonts::system(13, QFont::Medium));
    texts->addWidget(titleLabel);
    m_subtitle->setFont(Fonts::system(11));
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setWordWrap(true);
    m_subtitle->setVisible(!subtitle.isEmpty());
    texts->addWidget(m_subtitle);
    label->addLayout(texts, 1);
    row->addLayout(label, 1);
    row->addSpacing(8);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
}

void GeneralRow::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    // A hidden label takes no room in the layout, so an empty subtitle leaves no gap under the
    // title.
    m_subtitle->setVisible(!subtitle.isEmpty());
}

QString GeneralRow::subtitle() const
{
    return m_subtitle->text();
}

// The group is returned without a parent; it gets one when it is added to a widget's layout, as
// the constructor does with its trailing control.
QWidget *GeneralRow::controlGroup(int spacing, std::initializer_list<QWidget *> controls)
{
    auto *group = new QWidget;
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (QWidget *control : controls)
        row->addWidget(control);
    return group;
}
