// The user profile: binary values by application and key. The Qt backend keeps them in an INI
// file in the user's configuration folder (honouring XDG_CONFIG_HOME); the headless backend in a
// file that a test names. A write goes to a temporary file that is renamed over the old one.
#pragma once

#include <string>

// False when there is no such value or the profile cannot be read.
bool readProfileData(const std::string& application, const std::string& key, std::string& bytes);
// False when the value could not be written; the previous profile is then left as it was.
bool writeProfileData(const std::string& application, const std::string& key, const std::string& bytes);
// Removes what a save cut short by a kill left beside the profile (the Qt backend's temporary
// copies and its lock), while no other instance is saving it. Called once at start.
void removeProfileLeftovers();
