// The file in which the headless backend keeps the profile that a test names: one value after
// another, each as three decimal lengths ended by a blank, then the application, key and bytes.
#pragma once

#include <map>
#include <string>

using ProfileValues = std::map<std::string, std::string>;  // profileSlot -> bytes
// The name of a value among the values: "application\nkey".
std::string profileSlot(const std::string& application, const std::string& key);

// The values of a file's text. False when it is damaged; the values before the damage are kept.
bool decodeProfileFile(const std::string& content, ProfileValues& values);
std::string encodeProfileFile(const ProfileValues& values);
