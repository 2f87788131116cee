// The user profile on QSettings: an INI file in the user's configuration folder
// ($XDG_CONFIG_HOME/numora/numora.ini, or ~/.config/numora/numora.ini), or the file the driver
// names. The values are the program's bytes, unchanged; a value is read also from a file with
// lines QSettings cannot parse. QSettings writes through a temporary
// file that replaces the old one, so a failed write leaves the previous profile as it was.
#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>

#include <memory>
#include <string>

#include "platform/driver.h"
#include "platform/profile.h"
#include "platform/qt/qt_state.h"

namespace {

std::string profileFile;  // the driver's; empty: the user's own profile
bool failWrites = false;

std::unique_ptr<QSettings> openProfile() {
  if (!profileFile.empty())
    return std::make_unique<QSettings>(QString::fromStdString(profileFile), QSettings::IniFormat);
  // The folder is worked out at every call: QSettings would keep the first one it saw for the
  // whole run, and a test that points XDG_CONFIG_HOME elsewhere must not reach the user's profile.
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  const QString base =
      config.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : QString::fromLocal8Bit(config);
  return std::make_unique<QSettings>(base + QStringLiteral("/numora/numora.ini"), QSettings::IniFormat);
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

bool writeProfileData(const std::string& application, const std::string& key, const std::string& bytes) {
  if (failWrites) return false;
  const std::unique_ptr<QSettings> profile = openProfile();
  if (profile->status() == QSettings::AccessError) return false;
  profile->setValue(keyOf(application, key), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  profile->sync();
  // A line QSettings cannot parse (a "#" comment, a NUL, a lone "]") leaves a format error from
  // the reading, also after the value has been written; only an access error is a failed write.
  return profile->status() != QSettings::AccessError;
}

void driverSetProfileFile(const std::string& fileName) {
  qtbackend::noteDriverUse();
  profileFile = fileName;
}

void driverFailProfileWrites(bool fail) {
  qtbackend::noteDriverUse();
  failWrites = fail;
}

// The user's own profile keeps its values: only the driver's settings are forgotten.
void driverResetProfile() {
  qtbackend::noteDriverUse();
  profileFile.clear();
  failWrites = false;
}
