// The user profile on QSettings: an INI file in the user's configuration folder (userProfileFile:
// $XDG_CONFIG_HOME/numora/numora.ini, or ~/.config/numora/numora.ini), or the file the driver
// names. The values are the program's bytes, unchanged; a value is read also from a file with
// lines QSettings cannot parse. QSettings writes through a temporary
// file that replaces the old one, so a failed write leaves the previous profile as it was.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QString>

#include <unistd.h>

#include <memory>
#include <string>

#include "files/places.h"
#include "platform/core/backend.h"
#include "platform/profile.h"

namespace {

// A lock older than this is another instance's only if it is still saving, and a save holds
// it for milliseconds: a live process of that number (a number used again) no longer keeps it.
constexpr int kStaleLockMilliseconds = 60 * 1000;
// QSaveFile names its temporary copy after the file, a dot and six letters or digits.
constexpr int kTemporarySuffix = 6;

// The driver's file, or else the user's own profile.
QString profilePath() {
  const std::string& profileFile = platformcore::profileFile();
  if (!profileFile.empty()) return QString::fromStdString(profileFile);
  // The folder is worked out at every call: QSettings would keep the first one it saw for the
  // whole run, and a test that points XDG_CONFIG_HOME elsewhere must not reach the user's profile.
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  return QString::fromLocal8Bit(userProfileFile(config.constData(), QDir::homePath().toLocal8Bit().toStdString()));
}

std::unique_ptr<QSettings> openProfile() {
  return std::make_unique<QSettings>(profilePath(), QSettings::IniFormat);
}

bool isTemporarySuffix(const QString& rest) {
  if (rest.size() != kTemporarySuffix) return false;
  for (const QChar c : rest)
    if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9')) return false;
  return true;
}

QString keyOf(const std::string& application, const std::string& key) {
  return QString::fromLatin1(application.data(), static_cast<qsizetype>(application.size())) + QLatin1Char('/') +
         QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

bool readProfileData(const std::string& application, const std::string& key, std::string& bytes) {
  const std::unique_ptr<QSettings> profile = openProfile();
  if (profile->status() == QSettings::AccessError) return false;
  const QVariant value = profile->value(keyOf(application, key));
  if (!value.isValid()) return false;
  const QByteArray stored = value.toByteArray();
  bytes.assign(stored.constData(), static_cast<std::size_t>(stored.size()));
  return true;
}

bool platformcore::backendWriteProfileData(const std::string& application, const std::string& key,
                                           const std::string& bytes) {
  const std::unique_ptr<QSettings> profile = openProfile();
  if (profile->status() == QSettings::AccessError) return false;
  profile->setValue(keyOf(application, key), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  profile->sync();
  // A line QSettings cannot parse (a "#" comment, a NUL, a lone "]") leaves a format error from
  // the reading, also after the value has been written; only an access error is a failed write.
  return profile->status() != QSettings::AccessError;
}

// QSettings writes the profile under its lock, "numora.ini.lock", into a temporary copy that it
// renames over the file; a kill in between leaves both. Taking the same lock tells whether they
// are stale: QLockFile takes over a lock whose process (named in it, with its host and program)
// has ended, or that is older than any save lasts. While this process holds the lock no other
// instance can be saving, so every such copy of the user's is a leftover. A lock that cannot be
// taken belongs to an instance saving now: nothing is removed.
void removeProfileLeftovers() {
  const QString path = profilePath();
  QLockFile lock(path + QStringLiteral(".lock"));
  lock.setStaleLockTime(kStaleLockMilliseconds);
  if (!lock.tryLock(0)) return;
  const QFileInfo profile(path);
  const QString prefix = profile.fileName() + QLatin1Char('.');
  QDir folder = profile.absoluteDir();
  for (const QFileInfo& entry : folder.entryInfoList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System)) {
    if (entry.isSymLink() || !entry.isFile() || entry.ownerId() != ::geteuid()) continue;
    if (isTemporarySuffix(entry.fileName().mid(prefix.size()))) folder.remove(entry.fileName());
  }
  lock.unlock();
}

// The user's own profile keeps its values, and nothing of a file is kept between reads.
void platformcore::backendForgetProfile() {}
