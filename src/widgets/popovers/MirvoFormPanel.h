#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QEventLoop;
class QLabel;
class QPushButton;

// The small modal dialog for typed input of an embedded object (a link's address, a progress
// goal, a countdown's date): icon, bold title, message, the caller's fields, Cancel and a
// confirm button. Validation stays with the caller, which shows an error and runs the panel
// again; the panel stays up between runs and the caller closes it when done. Main thread.
class MirvoFormPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int contentInset = 24;
    static constexpr int bottomInset = 20;

    // `fields` becomes a child of the panel and keeps its natural size.
    MirvoFormPanel(const QString &title, const QString &message, QWidget *fields,
                   const QString &confirmTitle, QWidget *initialFocus = nullptr);
    ~MirvoFormPanel() override;

    // Shows the panel (centred on the first run) and waits for a button: true when confirmed.
    bool runModal();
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
