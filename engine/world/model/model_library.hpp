// The shipped model files, each read once and kept for as long as the engine runs.
#pragma once

#include <map>
#include <string>

#include "engine/engine.hpp"
#include "engine/world/model/model_file.hpp"

namespace tb {

class ModelLibrary : public System {
 public:
  /// Null when there is no such file. Throws AssetError when there is a broken one.
  static const ModelFile* Find(const std::string& path);
  /// Throws AssetError for an absent one too.
  static const ModelFile& Load(const std::string& path);

 private:
  std::map<std::string, ModelFile> files_;
};

}  // namespace tb
