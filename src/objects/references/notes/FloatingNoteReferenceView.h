#pragma once

#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/FloatingNoteReferenceInfo.h"
#include "objects/references/frame/RecordReferenceCardView.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QPointer>
#include <functional>
#include <optional>


// A note embed over the note's text: a chip in its target note's paper with the note symbol
// and the target's title, which opens the target on a click (a press that travels more than
// 4 points drags instead). A target that no longer exists draws "Missing note" in the host
// note's colours, and a click asks whether to delete the embed. Right after the user embeds a
// note made for it, a title editor over the chip names that note. The card never changes its
// record: every change goes to its hosting.
class FloatingNoteReferenceView final : public RecordReferenceCardView<FloatingNoteReference>
{
    Q_OBJECT

public:
    struct Delegate
    {
        std::function<void(FloatingNoteReferenceView &)> open;
        std::function<void(FloatingNoteReferenceView &)> remove;
        // A click on a missing target: the hosting asks whether to delete the embed.
        std::function<void(FloatingNoteReferenceView &)> missingTargetClicked;
        std::function<void(FloatingNoteReferenceView &, const QString &title)> rename;
    };

    FloatingNoteReferenceView(const FloatingNoteReference &reference,
                              std::optional<FloatingNoteReferenceInfo> info, const Clock &clock,
                              Delegate delegate);

    const FloatingNoteReference &reference() const { return record(); }
    void setReference(const FloatingNoteReference &reference) { showRecord(reference); }
    const std::optional<FloatingNoteReferenceInfo> &info() const { return m_info; }
    void setInfo(const std::optional<FloatingNoteReferenceInfo> &info);
    bool isMissing() const { return !m_info; }
    // The target's title, "Missing note" when it has none or is gone.
    QString displayTitle() const;

    // Names a note made for this embed; the typed, trimmed title renames it when not empty.
    void beginNewNoteTitleEditing();
    void endNewNoteTitleEditing(bool commit);
    bool isEditingNewTitle() const { return m_titleEditor; }
    InlineTitleEditor *titleEditor() const { return m_titleEditor; }

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QList<AccessibleAction> accessibleActions() const override;

protected:
    void primaryAction() override;
    void doubleClickAction() override;
    void deleteCard() override;
    void addOwnMenuItems(QMenu &menu) override;
    void paintContent(QPainter &painter, const QRectF &body) override;
    QStringList accessibleValueParts() const override;

private:
    QColor titleColor() const;
    QFont titleFont() const;
    void fitWidthToTitle(const QString &typed);
    void layoutTitleEditor();

    std::optional<FloatingNoteReferenceInfo> m_info;
    Delegate m_delegate;
    QPointer<InlineTitleEditor> m_titleEditor;
};
