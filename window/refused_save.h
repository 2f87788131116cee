// The end's word on a file it could not save: said once, in a message box, or on standard error
// when a termination signal ends the program and no one may be there to answer a box.
#pragma once

#include <string>

#include "files/user_file.h"

// What was not saved, and where its content went instead.
struct RefusedSave {
  std::string file{};    // the file as the user named it
  std::string reason{};  // why, in the current language (failureReason, or the caller's own words)
  enum class Kept { NotTried, InFile, Failed } kept = Kept::NotTried;
  std::string keptIn{};      // InFile: the new file; Failed: the folder it was to go to
  std::string keptReason{};  // Failed: why that failed too
};

// A failure of files/ in words of the current language (code page 850).
std::string failureReason(const FileFailure& failure);

// Tells the user: a message box with the main window as its owner, or after a termination
// signal one line on standard error (UTF-8).
void reportRefusedSave(const RefusedSave& refused);
