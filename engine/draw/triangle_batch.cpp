/*
 * Collects coloured and textured triangles and draws them in the order they were added. Add
 * appends vertices and indices and groups neighbours of equal state into runs. Flush uploads
 * everything at once, issues one draw call per run and leaves the batch empty for the next frame.
 */
#include "engine/draw/triangle_batch.hpp"

#include <cstddef>

namespace tb {
namespace {

// `reading` is flat, so a triangle takes it from its last corner. For a quad those are corners 2
// and 3, which should agree.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 reading;
uniform vec2 targetSize;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vReading;
void main() {
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = uv;
  vColor = color;
  vReading = reading;
})";

// A gain of 10 with a bias of -7.36 turns a texel of 0.786 into 0.5 and saturates a little to
// either side, which gives a glyph a narrow soft edge.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vReading;
out vec4 result;
void main() {
  result = clamp(texture(picture, vUv) * vReading.x + vReading.y, 0.0, 1.0) * vColor;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), vReading.z);
})";

/// Dims and shutters cover the whole screen, where a texture read for every pixel would be felt.
constexpr std::string_view kPlainShader = R"(
in vec4 vColor;
flat in vec3 vReading;
out vec4 result;
void main() {
  result = vec4(mix(vColor.rgb, vec3(dot(vColor.rgb, vec3(0.3, 0.59, 0.11))), vReading.z), vColor.a);
})";

// Both edges are rounded before the size is taken, so areas that share an edge meet without a gap:
// 10.4 to 20.6 becomes 10 to 21. GL rejects a negative size, so an inverted area becomes empty.
void Scissor(const Rect& area) {
  const glm::ivec2 low(glm::round(area.min));
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(area.max)) - low, 0);
  glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

// The attributes stand in the order of the shader's locations. One triangle with a texture and one
// without make both programs draw once, and Flush then drops the run that names the temporary
// texture.
TriangleBatch::TriangleBatch()
    : textured_(kVertexShader, kTexturedShader),
      plain_(kVertexShader, kPlainShader),
      geometry_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                 {3, GL_FLOAT, offsetof(Vertex, reading)}}) {
  // Software GL compiles a shader when it first draws with it: better now than when a popup opens.
  const Bitmap::Pixel blank(0);
  const gl::Texture texture({1, 1}, &blank);
  for (const GLuint id : {texture.id(), GLuint{0}})
    AddTriangle({id}, {{{Vec2(0, 0)}, {Vec2(3, 0)}, {Vec2(0, 3)}}});
  Flush(gl::Framebuffer({1, 1}, {}));
}

void TriangleBatch::AddTriangle(const State& state, const std::array<Vertex, 3>& corners) {
  Add(state, corners, {0, 1, 2});
}

void TriangleBatch::AddQuad(const State& state, const std::array<Vertex, 4>& corners) {
  Add(state, corners, {0, 1, 2, 0, 2, 3});
}

void TriangleBatch::Add(const State& state, std::span<const Vertex> corners,
                        std::initializer_list<GLuint> order) {
  // Only the last run can grow. Joining an earlier one of the same state would change what covers
  // what.
  if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, indices_.size(), 0});
  runs_.back().indexCount += order.size();
  // The corners are numbered from the current vertex count, so this comes before the vertices are
  // added. A second quad after a first gets 4, 5, 6, 4, 6, 7.
  for (const GLuint corner : order) indices_.push_back(static_cast<GLuint>(vertices_.size()) + corner);
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void TriangleBatch::Flush(const gl::Framebuffer& target) {
  const Vec2 targetSize(target.size());
  target.Bind();
  geometry_.SetVertices(std::as_bytes(std::span(vertices_)), GL_STREAM_DRAW);
  geometry_.SetIndices(indices_, GL_STREAM_DRAW);
  // Uniforms belong to a program, so both need the size.
  for (const gl::Program* program : {&textured_, &plain_}) {
    program->Use();
    gl::SetUniform(program->Uniform("targetSize"), targetSize);
  }

  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added whole, and with alpha 0 it just brightens
  // the target.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const Run& run : runs_) {
    (run.state.texture != 0 ? textured_ : plain_).Use();
    if (run.state.texture != 0) glBindTexture(GL_TEXTURE_2D, run.state.texture);
    // Set for every run, or one without a clip would inherit the clip of the run before.
    Scissor(run.state.clip.value_or(Rect{Vec2(0), targetSize}));
    geometry_.Draw(run.firstIndex, run.indexCount);
  }
  // Left on, the test would also cut later clears and blits.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);

  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

}  // namespace tb
