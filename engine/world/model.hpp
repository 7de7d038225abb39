// Something solid in the world: shows a model file (docs/models.md) at its node.
//
//   <Model model="_game/Models/Heroes/hero0" shadow="0.5"/>
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

struct ModelFile;

/// The colours of one model in the scene. It can be the target of a tween.
class Material : public Tracked {
 public:
  /// By property name: "_Color" or "_EmissionColor". Any other throws SceneError.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  /// The one keyword is "_EMISSION".
  void EnableKeyword(std::string_view keyword);

  /// "_Color": multiplies the model's own colours. Below an alpha of 1 the model is seen through.
  Color color = kWhite;
  /// "_EmissionColor": added after the light, while `emits` is set.
  Color emission = kBlack;
  bool emits = false;
};

class Model : public Component {
 public:
  /// Fields: model, color, emission, shadow, backdrop.
  static void Describe(Schema<Model>& schema);

  /// Takes a resource path. Throws AssetError when the file is missing or broken.
  void SetModel(const std::string& path);
  /// Null until a model is set.
  const ModelFile* file() const { return file_; }
  Material& material() { return material_; }
  const Material& material() const { return material_; }

  /// The radius of the soft shadow under the node's origin; 0 for none.
  float shadow = 0;
  /// Scenery that stands still and never hides anything else. All of it is painted once, with the sun's
  /// shadows on the ground, and shown again for as long as the light and the view stay the same.
  bool backdrop = false;

 private:
  const ModelFile* file_ = nullptr;
  Material material_;
};

}  // namespace tb
