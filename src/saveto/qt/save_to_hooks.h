#pragma once

#include <QString>
#include <functional>
#include <string>

#include "base/modal_result.h"

namespace brivv {

// Buttons of the questions the save-to panes ask; Cancel alone is the refusal of a target.
enum class TPaneButtons { Ok, OkCancel, YesNo, Cancel };

// What the panes need from the world around them. The window fills these with its message
// boxes, input box, select-directory dialog, the trash and the desktop's opener; tests answer
// them from scripts.
struct TSaveToHooks {
  // Texts use single CR as line break.
  std::function<TModalResult(TMessageKind, const QString& text, TPaneButtons)> Message;
  // The input box: false when cancelled; text holds the initial text and receives the answer.
  std::function<bool(const QString& caption, const QString& prompt, QString& text)> AskText;
  // The select-directory dialog: directory holds the start and receives the choice on OK.
  std::function<TModalResult(const QString& caption, QString& directory)> SelectDirectory;
  // Moves a file or directory to the trash; false when it could not.
  std::function<bool(const QString& path)> Trash;
  // Opens a file with the program the desktop associates with it.
  std::function<void(const QString& path)> Open;
};

// Asks for a name ("New Directory" / "Directory" / "New Folder") and creates it under parent.
// Returns the new directory's path, or an empty text when cancelled or failed (the failure is
// reported as "Unable to create Directory: " + path).
QString CreateNewDirectory(const TSaveToHooks& hooks, const QString& parent);

}  // namespace brivv
