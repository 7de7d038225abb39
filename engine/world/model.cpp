/*
 * Ties a model's file and colours to scene data and to code that names the colours by property.
 * Both ways write the same Material, but the scene's emission field also sets `emits`, while
 * SetColor leaves it alone and needs EnableKeyword beside it.
 */
#include "engine/world/model.hpp"

#include "engine/assets/schema.hpp"
#include "engine/world/model/model_library.hpp"

namespace tb {
namespace {

// Gives a pointer to a member, so that reading and writing share one list of names.
Color Material::*Property(std::string_view name) {
  if (name == "_Color") return &Material::color;
  if (name == "_EmissionColor") return &Material::emission;
  throw SceneError("a material has no colour " + std::string(name));
}

}  // namespace

Color Material::GetColor(std::string_view property) const { return this->*Property(property); }

void Material::SetColor(std::string_view property, Color value) { this->*Property(property) = value; }

void Material::EnableKeyword(std::string_view keyword) {
  if (keyword != "_EMISSION") throw SceneError("a material has no keyword " + std::string(keyword));
  emits = true;
}

void Model::Describe(Schema<Model>& schema) {
  schema.Field("shadow", &Model::shadow).Field("backdrop", &Model::backdrop);
  schema.Custom("model", [](Model& model, const FieldText& from) {
    model.file_ = ModelLibrary::Find(from.text);
    if (!model.file_) from.Fail("the path of a model");
  });
  schema.Custom("color", [](Model& model, const FieldText& from) { ReadField(from, model.material_.color); });
  schema.Custom("emission", [](Model& model, const FieldText& from) {
    ReadField(from, model.material_.emission);
    model.material_.emits = true;
  });
}

// Keeps just the address, so the library must hold the file for as long as the model refers to it.
void Model::SetModel(const std::string& path) { file_ = &ModelLibrary::Load(path); }

}  // namespace tb
