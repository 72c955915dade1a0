#pragma once

#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

// Answers the form panels a test opens, one step per run of a panel, and keeps what each run
// showed. A panel still running after three seconds is cancelled, so a fault fails the test
// instead of hanging it.
class FormPanelScript final : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString message;
    };
    using Step = std::function<void(MirvoFormPanel &)>;

    explicit FormPanelScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        // Each run is answered from its own event loop, once the panel is up.
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start();
        m_guard.setSingleShot(true);
        m_guard.setInterval(3000);
        QObject::connect(&m_guard, &QTimer::timeout, this, [] {
            if (auto *panel = qobject_cast<MirvoFormPanel *>(QApplication::activeModalWidget()))
                panel->cancelButton()->click();
        });
        m_guard.start();
    }

    // A field of the running panel by its accessible name.
    static QLineEdit *field(MirvoFormPanel &panel, const QString &name)
    {
        for (QLineEdit *edit : panel.findChildren<QLineEdit *>())
            if (edit->accessibleName() == name)
                return edit;
        return nullptr;
    }
    static Step typeAndConfirm(const QString &fieldName, const QString &text)
    {
        return [fieldName, text](MirvoFormPanel &panel) {
            if (QLineEdit *edit = field(panel, fieldName))
                edit->setText(text);
            panel.confirmButton()->click();
        };
    }
    static Step confirm()
    {
        return [](MirvoFormPanel &panel) { panel.confirmButton()->click(); };
    }
    static Step cancel()
    {
        return [](MirvoFormPanel &panel) { panel.cancelButton()->click(); };
    }

    QList<Seen> seen;
    bool finished() const { return m_steps.isEmpty(); }

private:
    void answer()
    {
        auto *panel = qobject_cast<MirvoFormPanel *>(QApplication::activeModalWidget());
        if (!panel || m_steps.isEmpty())
            return;
        seen.append({panel->windowTitle(), panel->messageLabel()->text()});
        const Step step = m_steps.takeFirst();
        if (m_steps.isEmpty())
            m_poll.stop();
        m_guard.start();
        step(*panel);
    }

    QList<Step> m_steps;
    QTimer m_poll;
    QTimer m_guard;
};
