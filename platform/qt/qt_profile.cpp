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

#include "platform/core/backend.h"
#include "platform/profile.h"

namespace {

// The driver's file, or else the user's own profile.
std::unique_ptr<QSettings> openProfile() {
  const std::string& profileFile = platformcore::profileFile();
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

// The user's own profile keeps its values, and nothing of a file is kept between reads.
void platformcore::backendForgetProfile() {}
