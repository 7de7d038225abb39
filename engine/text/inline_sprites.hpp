// The icons that may stand inside a text, known by name and by their place in the list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

class InlineSprites {
 public:
  /// Throws std::runtime_error, with file and line, when the file is missing or broken.
  static InlineSprites Load(const std::filesystem::path& file);

  void Add(std::string name, std::string path);
  /// The resource path of the sprite with this name or number; null when there is none.
  const std::string* Find(std::string_view nameOrIndex) const;

 private:
  struct Entry {
    std::string name;
    std::string path;
  };
  std::vector<Entry> entries_;
};

}  // namespace tb
