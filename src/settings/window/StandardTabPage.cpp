#include "settings/window/StandardTabPage.h"

#include "settings/cards/GeneralSectionCard.h"
#include "settings/window/PrefsWindowSizing.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int tabPageColumnMaxWidth = 580;
constexpr int tabPageSidePadding = 40;
// Far above the stretch either side: the column takes the width first.
constexpr int tabPageColumnStretch = 1000;

} // namespace

StandardTabPage::StandardTabPage(PrefsTab tab, HeightReport report, QWidget *parent)
    : QScrollArea(parent), m_tab(tab), m_report(std::move(report)),
      m_columnWidget(new QWidget), m_column(new QVBoxLayout(m_columnWidget))
{
    setObjectName(QStringLiteral("preferences-page-") + tab.identifier().mid(16));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(tab == PrefsTab::General ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *centring = new QHBoxLayout(page);
    // The cards draw their shadows inside their own bounds: the column gives that room back.
    const int room = GeneralSectionCard::shadowRoom;
    centring->setContentsMargins(tabPageSidePadding - room, int(PrefsWindowSizing::standardTopInset) - room,
                                 tabPageSidePadding - room,
                                 int(PrefsWindowSizing::standardBottomInset) - room);
    m_columnWidget->setMaximumWidth(tabPageColumnMaxWidth + 2 * room);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The column fills the width up to its maximum, centred by the stretch either side.
    centring->addStretch(1);
    centring->addWidget(m_columnWidget, tabPageColumnStretch);
    centring->addStretch(1);
    setWidget(page);
    m_columnWidget->installEventFilter(this);
    // Hidden pages report too: the first report once the tab has filled the column.
    m_reportQueued = true;
    QTimer::singleShot(0, this, [this] { reportHeight(); });
}

double StandardTabPage::contentHeight() const
{
    const int room = GeneralSectionCard::shadowRoom;
    const int width = std::min(tabPageColumnMaxWidth + 2 * room,
                               int(PrefsWindowSizing::narrowWidth) - 2 * (tabPageSidePadding - room));
    const int height = m_column->hasHeightForWidth() ? m_column->totalHeightForWidth(width)
                                                     : m_column->totalSizeHint().height();
    return double(height - 2 * room);
}

void StandardTabPage::reportHeight()
{
    m_reportQueued = false;
    if (m_report)
        m_report(contentHeight(), m_tab);
}

bool StandardTabPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_columnWidget && event->type() == QEvent::LayoutRequest && !m_reportQueued) {
        // A turn later the layout has settled.
        m_reportQueued = true;
        QTimer::singleShot(0, this, [this] { reportHeight(); });
    }
    return QScrollArea::eventFilter(watched, event);
}
