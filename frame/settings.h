// The settings record (files/settings_record.h), read once at start and written once at the end.
#pragma once

#include "files/settings_record.h"

// The record as read at start; the start position itself is kept by the main window.
extern AppSettings settingsRecord;

// Fills the record and the current values from the profile; before the command line.
void loadSettings();
// Refreshes the record from the current values and writes it; "failed writing ini file" when
// that fails.
void saveSettings();
