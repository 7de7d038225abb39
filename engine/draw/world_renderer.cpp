/*
 * Walks the node tree for what can be seen and paints it in layers. Draw gathers the live
 * components into Sights and gives them to Passes, which keeps the painters and a multisampled
 * canvas from frame to frame and copies the finished canvas to the target. While there is nothing
 * to show, Draw spends its calls on rehearsing the shaders and clears the target to the sky
 * colour. DrawPortrait goes its own way, with temporary framebuffers and a second model painter
 * whose meshes are baked with another fineness.
 */
#include "engine/draw/world_renderer.hpp"

#include <algorithm>

#include "engine/draw/world/backdrop.hpp"
#include "engine/draw/world/quad_painter.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/world/model.hpp"
#include "engine/world/model/model_file.hpp"
#include "engine/world/portrait.hpp"

namespace tb {
namespace {

constexpr ModelPainter::Style kPortraitStyle{.fineness = 3, .outlineWidth = 0.024f};

/// All that there is to see in the active part of the node tree.
struct Sights {
  void Gather(const Node& node) {
    for (const auto& component : node.components()) {
      if (component->isLive()) Add(*component);
    }
    for (const Node& child : node.children()) {
      // An inactive child is skipped with its whole subtree, even if nodes further down are active
      // themselves.
      if (child.activeSelf()) Gather(child);
    }
  }

  void Add(const Component& component) {
    // typeid compares the exact type, so a class derived from Model would not be picked up here.
    // Of several lights, the first in tree order becomes the sun.
    if (typeid(component) == typeid(Model)) {
      Add(static_cast<const Model&>(component));
    } else if (typeid(component) == typeid(ParticleSystem)) {
      const auto& system = static_cast<const ParticleSystem&>(component);
      if (system.sprite) particles.push_back(&system);
    } else if (typeid(component) == typeid(Light) && !sun) {
      sun = {static_cast<const Light&>(component).color, component.node().forward()};
    }
  }

  void Add(const Model& model) {
    const Mat4& transform = model.node().worldMatrix();
    const Material& material = model.material();
    if (model.shadow > 0) {
      // The radius follows the length of the transformed x axis: a shadow of 0.5 on a model scaled
      // by 2 gets a radius of 1. Alpha serves as strength, so the shadow fades with its model. A
      // model without a file still casts one.
      shadows.push_back(
          {Vec3(transform[3]), model.shadow * glm::length(Vec3(transform[0])), material.color.a});
    }
    if (!model.file()) return;
    (model.backdrop ? scenery : figures)
        .push_back({model.file(), transform, material.color, material.emits ? material.emission : kBlack});
  }

  std::vector<Figure> scenery, figures;
  std::vector<BlobShadow> shadows;
  std::vector<const ParticleSystem*> particles;
  std::optional<Sunlight> sun;
};

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct WorldRenderer::Passes {
  explicit Passes(SpriteBinder bindSprite) : quads(std::move(bindSprite)) {}

  void Paint(const WorldView& view, Color sky, Sights sights, const gl::Framebuffer& target) {
    const glm::ivec2 size = target.size();
    backdrop.Refresh(view, size, sky, sights.scenery);

    if (!canvas || canvas->size() != size)
      canvas.emplace(size, gl::Framebuffer::Options{.depth = true, .samples = kWorldSamples});
    canvas->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    backdrop.Show(view);
    // Nearest first while depth can save work, farthest first for what is seen through.
    const Vec3 ahead = view.rotation * -kForward;
    // The key is the position along the line of sight; the camera's own position would shift all
    // keys alike and is left out. Stable sorting keeps figures at equal depth in tree order, so
    // they don't swap places between frames.
    std::ranges::stable_sort(
        sights.figures, {}, [&](const Figure& figure) { return glm::dot(Vec3(figure.transform[3]), ahead); });
    models.PaintOpaque(view, sights.figures);
    // Blob shadows need the depth of the solid models to be hidden by them, and come before the
    // translucent parts so that those blend over them.
    quads.PaintShadows(view, sights.shadows);
    std::ranges::reverse(sights.figures);
    models.PaintTranslucent(view, sights.figures);
    quads.PaintParticles(view, sights.particles);
    glDisable(GL_DEPTH_TEST);
    canvas->CopyTo(target);
  }

  /// Software GL compiles a shader when it first draws with it, and a canvas gets its memory when it is first
  /// touched. A box drawn in every way, before there is any world, spares the first real frame both. Each
  /// call does one part, short enough for the game to catch up on.
  void Rehearse(const gl::Framebuffer& target) {
    enum Part { FirstFrame, Scenery, Figures, Rest, Done };
    // The first call does no drawing, as FirstFrame has no case. The next three each do one part,
    // and later ones return here. Rest uses the canvas that Paint made in the step before, so the
    // order of the parts matters.
    if (rehearsed == Done) return;
    const WorldView view{.halfSize = Vec2(10)};
    const std::vector<Figure> boxes{{.file = &box}, {.file = &box, .color = kWhite.WithAlpha(0.5f)}};
    switch (rehearsed++) {
      case Scenery:
        backdrop.Refresh(view, target.size(), kBlack, boxes);
        break;
      case Figures:
        Paint(view, kBlack, {.scenery = boxes, .figures = boxes}, target);
        break;
      case Rest:
        canvas->Bind();
        quads.Rehearse(view);
        portraits.PaintOpaque(view, boxes);
        portraits.PaintTranslucent(view, boxes);
        break;
    }
    glDisable(GL_DEPTH_TEST);
  }

  int rehearsed = 0;
  // The painters remember baked models by address, so the box is a member and not a local of
  // Rehearse.
  const ModelFile box{{Primitive{.color = kWhite, .secondColor = kWhite}}};
  QuadPainter quads;
  Backdrop backdrop;
  ModelPainter models{{}};
  ModelPainter portraits{kPortraitStyle};
  std::optional<gl::Framebuffer> canvas;
};

WorldRenderer::WorldRenderer(SpriteBinder bindSprite)
    : passes_(std::make_unique<Passes>(std::move(bindSprite))) {}

// Defined here because unique_ptr needs the complete Passes to delete it.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw(const gl::Framebuffer& target) {
  const Camera* camera = Camera::Main();
  const Color sky = camera ? camera->background : kBlack;
  Sights sights;
  if (camera) sights.Gather(Engine::Current().scenes().root());
  if (sights.scenery.empty() && sights.figures.empty() && sights.particles.empty()) {
    passes_->Rehearse(target);
    // The rehearsal may have left another framebuffer bound. Clearing the target afterwards also
    // wipes what was rehearsed into it.
    target.Bind();
    return Clear(sky);
  }

  const glm::ivec2 size = target.size();
  // Without a camera nothing is gathered and the branch above returns, so camera is not null here.
  // orthographicSize is half the height: 5 on a target of 720 by 1280 gives half sizes of 2.8125
  // and 5.
  const WorldView view{camera->node().position(), camera->node().rotation(),
                       camera->orthographicSize * Vec2(size) / static_cast<float>(size.y),
                       sights.sun.value_or(Sunlight{})};
  passes_->Paint(view, sky, std::move(sights), target);
}

Bitmap WorldRenderer::DrawPortrait(const Sprite& sprite, glm::ivec2 size) {
  const Portrait portrait = Portrait::Read(sprite->path);
  const Mat4 turn = glm::mat4_cast(FromEuler({0, portrait.turn, 0}));
  // The centre is moved to the origin before the turn, so the model spins about its middle and
  // stays in front of the camera.
  const Figure figure{portrait.model, turn * glm::translate(Mat4(1), -portrait.centre)};
  const WorldView view{.rotation = FromEuler({-portrait.pitch, 0, 0}),
                       .halfSize = portrait.span / 2 * Vec2(size) / static_cast<float>(size.y)};

  // GL cannot read pixels straight from a multisampled framebuffer, so the samples are first
  // merged into a plain one.
  const gl::Framebuffer canvas(size, {.depth = true, .samples = kWorldSamples}), resolved(size, {});
  canvas.Bind();
  Clear(kClear);
  passes_->portraits.PaintOpaque(view, {&figure, 1});
  passes_->portraits.PaintTranslucent(view, {&figure, 1});
  glDisable(GL_DEPTH_TEST);
  canvas.CopyTo(resolved);

  Bitmap picture(size);
  resolved.ReadPixels(picture.data());
  // GL delivers the bottom row first.
  picture.FlipRows();
  return picture;
}

}  // namespace tb
