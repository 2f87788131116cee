// Telling the user of a file the end could not save.
#include "window/refused_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/code_page.h"
#include "engine/engine_state.h"
#include "platform/window_system.h"
#include "window/main_window_state.h"

namespace {

// Turns a failed save into one message in the user's language and delivers it. failureReason words
// a FileFailure, and its text can serve as the reason in a RefusedSave; reportRefusedSave joins
// that record's strings into sentences and picks the message box or standard error. The texts stay
// in code page 850 up to the point of output.
struct ErrorWords {
  int error;
  MessagePair words;
};

// The errors a save meets in practice; any other is given as the system words it (English).
constexpr ErrorWords kErrorWords[] = {
    {EACCES, {"permission denied", "keine Berechtigung"}},
    {EPERM, {"permission denied", "keine Berechtigung"}},
    {ENOSPC, {"the disk is full", "der Datentr\x84ger ist voll"}},
    {EDQUOT, {"the disk quota is used up", "das Speicherkontingent ist ersch\x94pft"}},
    {EFBIG, {"the file size limit is reached", "die Grenze der Dateigr\x94\xE1" "e ist erreicht"}},
    {EROFS, {"the file system is read-only", "das Dateisystem ist schreibgesch\x81tzt"}},
    {ENOENT, {"its folder does not exist", "ihr Ordner existiert nicht"}},
    {ENOTDIR, {"its folder does not exist", "ihr Ordner existiert nicht"}},
    {EIO, {"an input/output error of the disk", "ein Ein-/Ausgabefehler des Datentr\x84gers"}},
};

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// The text of the message, in the current language.
std::string refusedSaveText(const RefusedSave& refused) {
  std::string text = quoted(refused.file) + chooseText(" could not be saved: ", " konnte nicht gespeichert werden: ") +
                     refused.reason + ".";
  // Adds where the session's entries went; with NotTried the message ends after the reason.
  switch (refused.kept) {
    case RefusedSave::Kept::NotTried:
      break;
    case RefusedSave::Kept::InFile:
      text += chooseText(" The entries of this session are kept in ", " Die Eintr\x84ge dieser Sitzung stehen in ") +
              quoted(refused.keptIn) + ".";
      break;
    // German puts the verb after the folder's name, so the piece behind the name carries the rest
    // of the sentence where English needs only a colon.
    case RefusedSave::Kept::Failed:
      text += chooseText(" Nor could the entries of this session be kept in ",
                         " Auch in ") +
              quoted(refused.keptIn) +
              chooseText(": ", " konnten die Eintr\x84ge dieser Sitzung nicht gesichert werden: ") +
              refused.keptReason + ".";
      break;
  }
  return text;
}

}  // namespace

// OthersFile and NoRegularFile are worded from the fault alone; the error number counts only for
// None and System.
std::string failureReason(const FileFailure& failure) {
  switch (failure.fault) {
    case FileFault::OthersFile:
      return chooseText("it belongs to another user", "sie geh\x94rt einem anderen Benutzer");
    case FileFault::NoRegularFile:
      return chooseText("it is no regular file", "sie ist keine gew\x94hnliche Datei");
    case FileFault::None:
    case FileFault::System:
      break;
  }
  for (const ErrorWords& row : kErrorWords)
    if (row.error == failure.error) return chooseText(row.words);
  // Reached only when no row matches: the number is given as well, since strerror's words do not
  // follow the program's language.
  return std::string(chooseText("error ", "Fehler ")) + std::to_string(failure.error) + " (" +
         std::strerror(failure.error) + ")";
}

void reportRefusedSave(const RefusedSave& refused) {
  const std::string text = refusedSaveText(refused);
  if (endingOnSignal()) {
    // The text goes in as an argument, not as the format, so a percent sign in a file name is
    // printed as it stands.
    std::fprintf(stderr, "numora: %s\n", cp850ToUtf8(text).c_str());
    return;
  }
  messageBox(mainState.mainWindow, text, MessageBoxStyle::Ok);
}
