// Zip archives, read from memory.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tb {

/// An archive's contents by the full name of each entry.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// Unpacks in memory. Throws std::runtime_error for a broken archive, or one too large to hold.
ZipEntries Unzip(std::string_view bytes);

}  // namespace tb
