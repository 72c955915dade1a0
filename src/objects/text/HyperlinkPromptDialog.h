#pragma once

#include "model/richtext/TextHyperlink.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

// The prompt that inserts a link into object text ("Insert Hyperlink": display text and
// destination) or gives a link a new display text ("Rename Hyperlink": display text only). It
// remembers the text as it was at opening, so that a change made meanwhile is not overwritten.
class HyperlinkPromptDialog final : public QDialog
{
    Q_OBJECT

public:
    struct Request
    {
        TextRange range;
        std::optional<QUrl> url; // the link renamed; none inserts a new one
        QString snapshotText;
        std::optional<QList<TextHyperlink>> snapshotLinks;
        QString displayText; // the text of the range at opening
        QPointer<QWidget> window;
    };

    HyperlinkPromptDialog(Request request, QWidget *parent);

    const Request &request() const { return m_request; }
    bool isRename() const { return m_request.url.has_value(); }
    QLineEdit *displayField() const { return m_displayField; }
    // None in rename mode.
    QLineEdit *destinationField() const { return m_destinationField; }
    QPushButton *confirmButton() const { return m_confirm; }

    // Centred on the window it belongs to.
    void placeOverWindow();

private:
    Request m_request;
    QLineEdit *m_displayField;
    QLineEdit *m_destinationField = nullptr;
    QPushButton *m_confirm = nullptr;
};
