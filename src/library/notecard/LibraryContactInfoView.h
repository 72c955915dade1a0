#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>

class QPushButton;
struct FloatingContactCard;

// The inside of a card's contact popover, 320 points wide: an avatar with the initials and the
// name, one row per detail (selectable text, wrapping) and a row of equal action buttons, each
// tinted with the card's accent kept readable on the popover's background. It shows the card as
// it was given and reports the link of a pressed button; it opens nothing itself.
class LibraryContactInfoView final : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        bool darkAppearance = false;
        bool increasedContrast = false;
    };

    LibraryContactInfoView(const FloatingContactCard &contact, QStringView accentHex, Look look,
                           std::function<void(const QUrl &url)> onOpenURL,
                           QWidget *parent = nullptr);

    static constexpr int fixedWidth = 320;

    Rgb accent() const { return m_accent; }
    QList<QPushButton *> actionButtons() const { return m_buttons; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeHeader(const FloatingContactCard &contact);
    QWidget *makeRows(const FloatingContactCard &contact);
    QWidget *makeActions(const FloatingContactCard &contact);

    Rgb m_accent;
    std::function<void(const QUrl &url)> m_onOpenURL;
    QList<QPushButton *> m_buttons;
};
