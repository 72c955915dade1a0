#pragma once

#include <QtWidgets/QWidget>

class LibraryStacksPaneState;
class QLabel;
class QPushButton;
class QScrollArea;
class StackLibraryThumbnail;
class StackMemberList;

// The selected stack beside the card grid: a header with its name and note count, "Open Stack"
// and (for a library stack) "Add Notes…" sharing one row, the caption "Front to Back", the
// member list taking the remaining height, and under it the selected member's miniature while
// that note exists. It renders the pane's state and writes none; the buttons ask through the
// signals.
class StackDetailColumn final : public QWidget
{
    Q_OBJECT

public:
    explicit StackDetailColumn(LibraryStacksPaneState &state, QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *count() const { return m_count; }
    QPushButton *openButton() const { return m_openButton; }
    QPushButton *addNotesButton() const { return m_addNotesButton; }
    StackMemberList *memberList() const { return m_memberList; }
    QScrollArea *memberScrollArea() const { return m_scrollArea; }
    QWidget *preview() const { return m_preview; }
    StackLibraryThumbnail *previewThumbnail() const { return m_previewThumbnail; }

Q_SIGNALS:
    void openStackRequested(const QUuid &stackID);
    void addNotesRequested(const QUuid &stackID);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void renderTitle();
    void renderPreview();
    void revealMember(const QUuid &noteID);

    LibraryStacksPaneState &m_state;
    QString m_name;
    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_addNotesButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    StackMemberList *m_memberList = nullptr;
    QWidget *m_preview = nullptr;
    StackLibraryThumbnail *m_previewThumbnail = nullptr;
};
