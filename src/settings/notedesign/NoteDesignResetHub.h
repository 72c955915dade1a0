#pragma once

#include <QtCore/QObject>

// Where the Note Design reset tells the sample note to get ready ("prepare", at the click) and
// that the restored design is stored ("reset", 0.16 s later).
class NoteDesignResetHub final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto prepareResetName = "mirvo.prepareNoteDesignPreviewReset";
    static constexpr auto resetName = "mirvo.resetNoteDesignPreview";

    static NoteDesignResetHub &shared();

Q_SIGNALS:
    void prepareReset();
    void reset();
};
