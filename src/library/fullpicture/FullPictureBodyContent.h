#pragma once

#include "library/fullpicture/FullPictureCardServices.h"

#include <QtWidgets/QWidget>
#include <optional>

class CardBodyView;
class QLabel;
struct StructuredCardBody;

// One body of a Full Picture card at its natural height: the note's body drawn by a
// CardBodyView, or the "Empty note" placeholder when there is no body. The view is made on
// the first body and kept, so its state lives across new inputs.
class FullPictureBodyContent final : public QWidget
{
    Q_OBJECT

public:
    FullPictureBodyContent(const FullPictureCardServices &services, QWidget *parent = nullptr);

    void showBody(std::optional<StructuredCardBody> body, const QColor &textColor,
                  const QFont &bodyFont);
    // None until a body was shown.
    CardBodyView *bodyView() const { return m_bodyView; }
    bool showsPlaceholder() const;
    QLabel &placeholder() const { return *m_placeholder; }

private:
    const FullPictureCardServices &m_services;
    CardBodyView *m_bodyView = nullptr;
    QLabel *m_placeholder = nullptr;
};
