// The user's own files (the history, the test profile, the crash report), read and written so
// that neither an accident (a full disk, a kill in the middle of a save, two instances at once)
// nor another user's trick (a link planted in a shared folder, a FIFO, a device) loses, mixes or
// exposes what they hold.
//
// A name is followed through symbolic links only while each link belongs to the user, as the
// kernel's protected-symlinks rule does for sticky folders: such a link is read and saved through
// to its target and stays a link. A link of someone else, a folder, a FIFO or a device is neither
// read nor replaced.
#pragma once

#include <string>

enum class FileFound {
  Missing,  // nothing there yet: a new file may be made at the target
  Regular,  // a regular file at the target
  Refused,  // something that is not read nor replaced
};

// Where `path` leads; `target` is the name at the end of the user's own links.
[[nodiscard]] FileFound findUserFile(const std::string& path, std::string& target);

// Why a file was not read or not saved, for the message that tells the user.
enum class FileFault {
  None,
  OthersFile,     // a file or a link of another user
  NoRegularFile,  // a folder, a FIFO, a device
  System,         // the system refused a step: `error` is its errno
};
struct FileFailure {
  FileFault fault = FileFault::None;
  int error = 0;
};

// Reads the whole file. Missing: there is none; Refused: it is there but could not be read, or is
// no regular file of the user's. `bytes` is only changed on Read.
enum class FileRead { Read, Missing, Refused };
[[nodiscard]] FileRead readUserFile(const std::string& path, std::string& bytes);
// The same, reading no more than `limit` + 1 bytes: a file that holds more than `limit` gives
// that many, so that the caller sees it is too long without reading it whole.
[[nodiscard]] FileRead readUserFile(const std::string& path, std::string& bytes, std::size_t limit);
// The same, with the reason of a refusal in `why`. With `ownOnly` a regular file of another user
// is refused too: one planted in a shared folder is not taken for the user's own.
[[nodiscard]] FileRead readUserFile(const std::string& path, std::string& bytes, FileFailure& why,
                                    bool ownOnly = false);
// The same for a file of the program's own (the help, installed by the system): any link is
// followed, but still only a regular file is read, never a FIFO or a device.
[[nodiscard]] FileRead readRegularFile(const std::string& path, std::string& bytes);

// The steps of a save, to make one of them fail in a test.
enum class SaveStep { None, Create, Write, Flush, Rename };

// Writes `bytes` as the whole new content of `path`: into a temporary file made exclusively, never
// through a link, under a name no one can predict, in the same folder; flushed to the disk, given
// the old file's permissions (a new one gets the user's umask), then renamed over the old file.
// False, with the old file left whole, when any step fails, and when the old file could not be
// both read and written by the user (a file that cannot be written is not written; one that
// could not be read is not replaced by one that lacks what it held).
[[nodiscard]] bool replaceFile(const std::string& path, const std::string& bytes,
                               SaveStep failAt = SaveStep::None);
// The same, with the reason of a failure in `why`.
[[nodiscard]] bool replaceFile(const std::string& path, const std::string& bytes, FileFailure& why,
                               SaveStep failAt = SaveStep::None);

// Makes `folder` and its parents where they are missing, for the user alone (mode 0700); false
// with `why` when one could not be made.
[[nodiscard]] bool makeUserFolder(const std::string& folder, FileFailure& why);

// Writes `bytes` into a new file of the user's alone (mode 0600) in `folder`, made with its parents
// when missing: `stem`, the date and time, a number when that name is taken, then `extension`.
// Never replaces a file. `written` is the new file's name; false with `why` when it failed, and
// then nothing is left of it.
[[nodiscard]] bool writeFreshFile(const std::string& folder, const std::string& stem, const std::string& extension,
                                  const std::string& bytes, std::string& written, FileFailure& why,
                                  SaveStep failAt = SaveStep::None);

// Removes the temporary files that a save of `path` left behind when its process was killed or
// hit a file-size limit: only the user's own, and only those of processes that have ended.
void removeLeftovers(const std::string& path);
