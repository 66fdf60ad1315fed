#pragma once

#include <string>

namespace tavrenn::content {

class ClipWriter;

/// Writes the start cover. It is a library of its own because it is shown before anything else
/// has been loaded.
void writeCoverLibrary(const std::string& root);

/// Writes the skins of all windows. The database in `dataDir` says where the islands lie.
void writeWindowLibrary(const std::string& dataDir, const std::string& root);

/// Adds the campaign screen, with its islands where the database file puts them.
void addCampaignScreen(ClipWriter& library, const std::string& databasePath);

} // namespace tavrenn::content
