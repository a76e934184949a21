#pragma once
// The picture editor's File menu without its window: new pictures, opening,
// the recent-file item, Save and Save As in six formats, the properties text
// and the prompt for unsaved changes.
#include <QString>

namespace dw {

struct PicEdState;

inline const QString kUnsavedImage = QStringLiteral("Unsaved Image");

// Loads the file into the master picture and makes it current; false (the
// loader has shown why) leaves the picture, its file and the undo store.
bool openPictureFile(PicEdState& ed, const QString& path);
// Writes the master picture in the format of the path's extension; false after
// the "Error Saving Picture to File" message, or for an extension without a writer.
bool savePictureAs(PicEdState& ed, const QString& path);
// True when the path's extension has a writer.
bool hasPictureWriter(const QString& path);

// The prompt for unsaved changes: false when the calling command must stop
// (Cancel, or Yes with a save that was cancelled or failed).
bool confirmUnsavedChanges(PicEdState& ed);

// New picture: 0 "High Res", 1 "Medium Res", 2 "LowRes". False when the prompt stopped it.
bool mnuFileNew(PicEdState& ed, int index);
bool mnuFileOpen(PicEdState& ed);
bool mnuFileMRU(PicEdState& ed);
// Save and Save As: true when the picture was written.
bool mnuFileSave(PicEdState& ed);
bool mnuFileSaveAs(PicEdState& ed);
// The text of the Properties box.
QString filePropertiesText(const PicEdState& ed);

}  // namespace dw
