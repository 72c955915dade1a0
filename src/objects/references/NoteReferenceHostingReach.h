#pragma once

class FloatingObjectHost;
class QUuid;

// What an insert menu asks of the note references' hosting on a note, as NoteReferenceHosting's
// insert answers, out of the class, so it need not include it (the definition is in
// NoteReferenceHosting.cpp). The kind is installed.
QUuid insertNoteReference(FloatingObjectHost &host, const QUuid &targetNoteID);
