/*
 * Looks models up by path in the running engine's cache and reads a file on its first request; an
 * absent one is looked for again each time.
 */
#include "engine/world/model/model_library.hpp"

#include "engine/assets/files.hpp"

namespace tb {

const ModelFile* ModelLibrary::Find(const std::string& path) {
  Engine& engine = Engine::Current();
  auto& files = engine.system<ModelLibrary>().files_;
  if (const auto known = files.find(path); known != files.end()) return &known->second;
  if (!engine.files().Exists(path + kModelExtension)) return nullptr;
  const auto read = [&](const std::string& file) { return engine.files().Read(file); };
  // Reading comes before inserting, so a throw caches nothing. Map entries never move, so earlier
  // pointers survive later loads.
  return &files.emplace(path, ReadModelFile(path, read)).first->second;
}

const ModelFile& ModelLibrary::Load(const std::string& path) {
  const ModelFile* file = Find(path);
  if (!file) throw AssetError(path + kModelExtension, 0, "there is no such model");
  return *file;
}

}  // namespace tb
