#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class QEventLoop;
class QLabel;
class QPushButton;

// The small modal dialog for typed input (a link's address, a progress goal, a countdown's
// date, a stack's name): icon, bold title, message (none when empty), the caller's fields,
// Cancel and a confirm button, on a window without the window manager's frame. Validation stays
// with the caller, which shows an error and runs the panel again; the panel stays up between
// runs and the caller closes it when done. Main thread.
class MirvoFormPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int contentInset = 24;
    static constexpr int bottomInset = 20;

    // `fields` becomes a child of the panel and keeps its natural size, or its minimum size
    // where that is larger.
    MirvoFormPanel(const QString &title, const QString &message, QWidget *fields,
                   const QString &confirmTitle, QWidget *initialFocus = nullptr);
    ~MirvoFormPanel() override;

    // Shows the panel and waits for a button: true when confirmed. The first run centres it on
    // the primary screen, or hangs it from `anchor` (Qt's global coordinates, normally the
    // pointer) as alerts at the pointer hang; later runs leave it where it is.
    bool runModal(std::optional<QPoint> anchor = std::nullopt);
    // The message turns into a red error and the next run puts the focus into `focus`.
    void showError(const QString &message, QWidget *focus);

    QLabel *messageLabel() const { return m_messageLabel; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void finishRun(int response);
    void fitToContent();

    QLabel *m_messageLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPointer<QWidget> m_initialFocus;
    QEventLoop *m_loop = nullptr;
};
