/*
 * Builds the header above the folder rows: the title, a self-drawn plus button that starts a new
 * folder, and the hairline over them. The line's ends depend on where the header sits in the
 * sidebar, so each move or resize measures its insets and stores them in the shared sidebar state.
 * Painting reads them back from there.
 */
#include "library/sidebar/folders/SidebarFoldersHeader.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderRename.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double foldersHeaderSidebarWidth = 280;
constexpr int foldersHeaderRuleTop = 6;
constexpr int foldersHeaderRuleBelow = 14;
constexpr int foldersHeaderTitleInset = 18;
constexpr int foldersHeaderButtonSide = 18;
constexpr int foldersHeaderButtonTrailing = 12; // 11.5 points, whole pixels
constexpr int foldersHeaderBottom = 11;

// The plus, drawn from the symbol art so it looks the same on every desktop.
class FoldersHeaderPlusButton final : public QToolButton
{
public:
    FoldersHeaderPlusButton(SidebarHost &host, QWidget *parent) : QToolButton(parent), m_host(host)
    {
        setFixedSize(foldersHeaderButtonSide, foldersHeaderButtonSide);
        // paintEvent() replaces the tool button's own drawing, so no frame or pressed look
        // appears; a press shows only as a fainter plus.
        setAutoRaise(true);
        setCursor(Qt::PointingHandCursor);
        // A click on the plus does not take the keyboard focus from the widget that has it.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor color = SidebarRowLook::primaryColor(m_host.isDark());
        color.setAlphaF(isDown() ? 0.5f : 0.7f);
        // Insets of 2.5 on each side leave 13 of the button's 18 for the plus.
        SymbolRegistry::draw(painter, u"plus", QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5),
                             color);
    }

private:
    SidebarHost &m_host;
};

} // namespace

SidebarFoldersHeader::SidebarFoldersHeader(SidebarHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_newFolder(new FoldersHeaderPlusButton(host, this))
{
    auto *column = new QVBoxLayout(this);
    // The top margin holds the hairline, which is painted and is no layout item: 6 above it, 1 for
    // the line and 14 below, 21 in all.
    column->setContentsMargins(0, foldersHeaderRuleTop + 1 + foldersHeaderRuleBelow, 0,
                               foldersHeaderBottom);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(foldersHeaderTitleInset, 0, foldersHeaderButtonTrailing, 0);
    auto *title = new QLabel(tr("Folders"), this);
    title->setFont(Fonts::system(14.5, QFont::DemiBold));
    QPalette colours = title->palette();
    QColor text = SidebarRowLook::primaryColor(host.isDark());
    text.setAlphaF(0.55f);
    colours.setColor(QPalette::WindowText, text);
    title->setPalette(colours);
    row->addWidget(title);
    // The stretch takes up the spare width and so pushes the button to the trailing edge.
    row->addStretch(1);
    m_newFolder->setObjectName(QStringLiteral("library-new-folder"));
    m_newFolder->setToolTip(tr("New Folder"));
    m_newFolder->setAccessibleName(tr("New Folder"));
    connect(m_newFolder, &QAbstractButton::clicked, this,
            [this] { SidebarFolderRename::createNewFolder(m_host); });
    row->addWidget(m_newFolder);
    column->addLayout(row);
}

SidebarFoldersHeader::~SidebarFoldersHeader() = default;

// Stores how far the header lies from both ends of the rule. Mapping the origin needs the sidebar
// widget to be an ancestor of this header. At x 0 and 280 wide both insets are 0; at x 10 and 260
// wide both are 10.
void SidebarFoldersHeader::measureRuleInsets()
{
    // The rule runs from 1 point inside the sidebar's leading edge to its 280-point mark,
    // wherever the list puts this header.
    const QPoint origin = mapTo(&m_host.sidebarWidget(), QPoint(0, 0));
    SidebarRuleInsets insets{double(origin.x()),
                             foldersHeaderSidebarWidth - double(origin.x() + width())};
    SidebarRuleInsets &stored = m_host.sidebarState().foldersRuleInsets;
    // Repaints only when an inset has changed, so repeated layout passes that end in the same
    // place cost nothing more.
    if (assignIfChanged(stored, insets))
        update();
}

// A move changes both insets and a resize the trailing one, so both events measure again.
void SidebarFoldersHeader::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    measureRuleInsets();
}

void SidebarFoldersHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measureRuleInsets();
}

void SidebarFoldersHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const SidebarRuleInsets &insets = m_host.sidebarState().foldersRuleInsets;
    // Opacities as 8-bit alpha: 0.09 becomes 23 on dark, 0.1 becomes 26 on light.
    const QColor rule = m_host.isDark() ? QColor(255, 255, 255, qRound(0.09 * 255))
                                        : QColor(0, 0, 0, qRound(0.1 * 255));
    // Turns the insets back into header coordinates. With both at 0 and a width of 280 the line
    // runs from 1 to 280; a header further in gets a left end below 1.
    const double left = 1 - insets.leading;
    const double right = width() + insets.trailing;
    painter.fillRect(QRectF(left, foldersHeaderRuleTop, right - left, 1), rule);
}
