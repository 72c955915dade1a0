/*
 * Builds a form window around the caller's fields and runs it as a blocking question. runModal()
 * shows the window and spins a local event loop, and the buttons, Return, Escape and closing all
 * end that loop through finishRun() with 1 for confirm or 0 for cancel. Ending a run does not hide
 * the panel, so the caller can read the fields, call showError() and run it again. m_loop is set
 * only while a run waits.
 */
#include "widgets/popovers/MirvoFormPanel.h"

#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

constexpr int formIconSize = 48;
constexpr int formButtonMinimumWidth = 90;
constexpr double formTitlePointSize = 15;
constexpr int panelMinimumWidth = 360;

QLabel *formIconView(QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setFixedSize(formIconSize, formIconSize);
    icon->setPixmap(QGuiApplication::windowIcon().pixmap(formIconSize, formIconSize));
    icon->setScaledContents(true);
    icon->setAccessibleName(QString());
    return icon;
}

QPushButton *formButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setMinimumWidth(formButtonMinimumWidth);
    button->setAutoDefault(false);
    return button;
}

} // namespace

MirvoFormPanel::MirvoFormPanel(const QString &title, const QString &message, QWidget *fields,
                               const QString &confirmTitle, QWidget *initialFocus)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_initialFocus(initialFocus)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    // Closing only ends the run; the object stays alive, so the caller can still read its fields.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *titleLabel = new QLabel(title, this);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(formTitlePointSize);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    m_messageLabel = new QLabel(message, this);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setForegroundRole(QPalette::PlaceholderText);
    // A hidden label takes no room in the layout, so an empty message leaves no gap under the
    // title.
    m_messageLabel->setVisible(!message.isEmpty());

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(titleLabel);
    texts->addWidget(m_messageLabel);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(formIconView(this), 0, Qt::AlignVCenter);
    header->addLayout(texts, 1);

    m_cancelButton = formButton(tr("Cancel"), this);
    m_confirmButton = formButton(confirmTitle, this);
    m_confirmButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_confirmButton);

    // Parented before it is measured, since a widget's font and style can come from its parent and
    // change the size hint.
    fields->setParent(this);
    // Not below the size the caller fixed.
    fields->setFixedSize(fields->sizeHint().expandedTo(fields->minimumSize()));

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(contentInset, contentInset, contentInset, bottomInset);
    main->setSpacing(20);
    main->addLayout(header);
    // Takes 2 off the layout's spacing of 20, for 18 between the header and the fields.
    main->addSpacing(18 - 20);
    main->addWidget(fields, 0, Qt::AlignLeft);
    main->addLayout(buttons);
    setMinimumWidth(panelMinimumWidth);

    connect(m_confirmButton, &QPushButton::clicked, this, [this] { finishRun(1); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { finishRun(0); });
}

MirvoFormPanel::~MirvoFormPanel()
{
    finishRun(0);
}

bool MirvoFormPanel::runModal(std::optional<QPoint> anchor)
{
    // A panel still visible from an earlier run keeps its place, including one the user dragged it
    // to. Otherwise it is fitted first, because both placements below use its size.
    if (!isVisible()) {
        fitToContent();
        // An anchor outside every screen still positions the panel, but against the primary
        // screen's available area.
        const QScreen *screen = anchor ? QGuiApplication::screenAt(*anchor) : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen && anchor)
            move(AnchoredAlert::topLeftFor(*anchor, size(), screen->availableGeometry()));
        else if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    if (m_initialFocus)
        m_initialFocus->setFocus(Qt::OtherFocusReason);
    // exec() keeps handling events while the caller waits here, and returns the code given to
    // finishRun(). The loop is a local, so m_loop is cleared before it goes out of scope.
    QEventLoop loop;
    m_loop = &loop;
    const int response = loop.exec();
    m_loop = nullptr;
    return response == 1;
}

void MirvoFormPanel::showError(const QString &message, QWidget *focus)
{
    m_messageLabel->setText(message);
    m_messageLabel->setVisible(true);
    // The constructor draws the message in the PlaceholderText role, so setting WindowText alone
    // would not change its colour; the label is switched to that role as well. Nothing here turns
    // it back, so later messages stay red.
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(0xff, 0x3b, 0x30));
    m_messageLabel->setPalette(palette);
    m_messageLabel->setForegroundRole(QPalette::WindowText);
    // Read by the next runModal(), which gives it the focus after showing the window. Null leaves
    // the focus where it is.
    m_initialFocus = focus;
    // The new message may wrap to more lines than the old one, and the next run does not refit a
    // visible panel.
    fitToContent();
}

void MirvoFormPanel::fitToContent()
{
    // Not adjustSize(): it caps a window at two thirds of the screen, and wide fields widen the
    // panel whatever the screen.
    const QSize hint = sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
    // The wrapped message needs more height the narrower it is, so the height is asked for at the
    // final width: a hint of 360 by 180 whose layout needs 196 at width 360 gives 196.
    const int height = layout()->hasHeightForWidth()
                           ? std::max(hint.height(), layout()->totalHeightForWidth(hint.width()))
                           : hint.height();
    resize(hint.width(), height);
}

void MirvoFormPanel::keyPressEvent(QKeyEvent *event)
{
    // Fields pass on the keys they do not use, so these answer whatever field has the focus.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishRun(1);
        return;
    case Qt::Key_Escape:
        finishRun(0);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MirvoFormPanel::mousePressEvent(QMouseEvent *event)
{
    // Moved by its background: the panel has no title bar.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void MirvoFormPanel::closeEvent(QCloseEvent *event)
{
    // Closing the window by other means counts as Cancel.
    finishRun(0);
    QWidget::closeEvent(event);
}

// Does nothing between runs, when m_loop is null. During a run it only asks the loop to stop;
// runModal() goes on once the current event handler has returned.
void MirvoFormPanel::finishRun(int response)
{
    if (m_loop)
        m_loop->exit(response);
}
