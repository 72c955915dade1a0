#pragma once

#include "platform/security/OwnerReasons.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>

class DeviceOwnerAuthentication;
class QLabel;
class QPushButton;
class QVariantAnimation;

// What the library shows in place of its Locked section until the user proves they own the
// computer: a lock, a title, one line of explanation and an unlock button. A successful
// authentication sets `authenticated`, and the owner then shows the section; the notes stay
// sealed either way. A reply that arrives after the gate was hidden unlocks nothing.
class LockedSectionGate : public QWidget
{
    Q_OBJECT

public:
    LockedSectionGate(const QColor &accent, DeviceOwnerAuthentication &authentication,
                      QWidget *parent = nullptr);
    ~LockedSectionGate() override;

    bool authenticated() const { return m_authenticated; }
    void setAuthenticated(bool authenticated);
    bool isEvaluating() const { return m_evaluating; }
    bool isDenied() const { return m_denied; }
    // Failed attempts; each shakes the lock once.
    int shakeCount() const { return m_shake; }
    // Where the lock stands off its place while it shakes.
    double shakeOffset() const { return m_shakeOffset; }
    QString explanation() const;
    QPushButton *unlockButton() const { return m_unlock; }

    static QString reason() { return OwnerReasons::unlockLockedNotes.text(); }
    // The lock's sideways offset at a point of a shake from n to n + 1: two full swings of 6
    // points that end where they started.
    static double shakeOffsetAt(double progress);

public Q_SLOTS:
    // Runs one authentication unless one runs already or the section is open.
    void authenticate();

Q_SIGNALS:
    void authenticatedChanged(bool authenticated);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    enum class Reply { Authenticated, Refused, Unavailable };
    void finish(Reply reply);
    void refreshTexts();
    void setShakeOffset(double offset);

    struct Attempt
    {
        bool cancelled = false;
    };

    DeviceOwnerAuthentication &m_authentication;
    QColor m_accent;
    bool m_authenticated = false;
    bool m_evaluating = false;
    bool m_denied = false;
    int m_shake = 0;
    double m_shakeOffset = 0;
    // One token for every attempt: hiding the gate marks it, and a late reply then only
    // clears the running state.
    std::shared_ptr<Attempt> m_token = std::make_shared<Attempt>();
    QWidget *m_lock;
    QLabel *m_title;
    QLabel *m_explanation;
    QPushButton *m_unlock;
    QVariantAnimation *m_shakeAnimation;
};
