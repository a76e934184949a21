#pragma once
// The Preferences menu's file association and preferred-folder commands.
// The association is an XDG MIME type for "*.<extension>" and a .desktop
// entry in the user's data folder, made the type's default program.
#include <QString>

namespace dw {

// MIME type and .desktop entry names of a type name ("Daywright" ->
// "application/x-daywright", "daywright.desktop").
QString associationMimeType(const QString& typeName);
QString associationDesktopEntry(const QString& typeName);

// The MIME type that the data folders' glob files give "*.<extension>",
// empty when none does.
QString registeredMimeType(const QString& extension);

// Registers the extension as typeName's files, opened by `program` with the
// file as its argument. When the extension is already registered the user is
// asked first (No writes nothing). Every step is checked; a failing step is
// reported instead of the success message. True when the association is in
// place.
bool AssociateFileType(const QString& extension, const QString& program, const QString& typeName);

// "Associate *.cld Files": the running program for "cld" files.
void mnuPrefAssoc_Click();

// The folder dialog: the chosen folder with a trailing "/", empty on Cancel.
// An empty title becomes "Select folder from list below".
QString BrowseForFolder(const QString& title, const QString& startFolder);

// "Set Preferred File Location": asks for a folder, creates the data folders
// below it, stores it as "Preferred Folder" and makes it the base data folder.
// Cancel, or No to the root-folder question, changes nothing.
void mnuPrefFileLoc_Click();

}  // namespace dw
