#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QLineEdit>
#include <optional>

class MirvoTextView;

// The field that opens over a tally's number so that a count can be typed. It takes decimal
// digits of any script (turned into ASCII) up to nine of them and refuses everything else;
// Return or leaving the field applies the count as "Edit Tally", Escape ends it unchanged,
// and an empty field changes nothing. It keeps its own undo while it is open. At most one is
// open in the application.
class TallyCountEditor final : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int maximumDigits = 9;

    // Opens over the number zone (viewport coordinates), ending the open editor first;
    // nothing for a tally the view's controller does not know.
    static TallyCountEditor *begin(MirvoTextView &view, const QUuid &tallyID,
                                   const QRectF &numberZone);
    static TallyCountEditor *active();
    // Ends the open editor, applying its count: any editor, or only the one on `view`.
    static void commitActive(const MirvoTextView *view = nullptr);
    // The text as ASCII digits, trimmed; nothing when it holds anything but decimal digits or
    // more than nine of them.
    static std::optional<QString> sanitizedDigits(const QString &text);

    void commit(bool apply);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TallyCountEditor(MirvoTextView &view, const QUuid &tallyID);
    void filterEdit();

    QPointer<MirvoTextView> m_view;
    QUuid m_tallyID;
    bool m_committed = false;
    QString m_acceptedText;
};
