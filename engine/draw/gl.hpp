// Owners of OpenGL ES 3 objects. Each needs a current context from its creation to its end.
// This header brings in GL: include it from sources and from headers private to engine/draw only.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace tb::gl {

/// The name of a GL object, deleted with its owner.
template <void (*Delete)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint id) : id_(id) {}
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() {
    if (id_ != 0) Delete(id_);
  }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

void DeleteProgram(GLuint id);
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteFramebuffer(GLuint id);

class Program {
 public:
  /// The sources come without "#version" and precision lines. Throws std::runtime_error with GL's log.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;
  GLint Uniform(const char* name) const;

 private:
  Name<DeleteProgram> name_;
};

/// Set a uniform of the program in use.
void SetUniform(GLint location, int value);
void SetUniform(GLint location, float value);
void SetUniform(GLint location, glm::vec2 value);
void SetUniform(GLint location, glm::vec3 value);
void SetUniform(GLint location, glm::vec4 value);
void SetUniform(GLint location, const glm::mat4& value);

class Buffer {
 public:
  /// GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
  explicit Buffer(GLenum target);

  void Bind() const;
  /// Binds the buffer and replaces its contents.
  void Upload(std::span<const std::byte> bytes, GLenum usage);

 private:
  GLenum target_;
  Name<DeleteBuffer> name_;
};

/// One input of a vertex shader. Its location is its place in the list; bytes are read as 0 to 1.
struct Attribute {
  int components;
  GLenum type;
  std::size_t offset;
};

/// Vertices with their layout, and 32-bit indices of triangles.
class Geometry {
 public:
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  void SetVertices(std::span<const std::byte> vertices, GLenum usage = GL_STATIC_DRAW);
  void SetIndices(std::span<const GLuint> indices, GLenum usage = GL_STATIC_DRAW);

  void Draw() const { Draw(0, indexCount_); }
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  Name<DeleteVertexArray> array_;
  Buffer vertices_{GL_ARRAY_BUFFER};
  Buffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  std::size_t indexCount_ = 0;
};

/// RGBA with eight bits a channel, filtered linearly and clamped at its edges.
class Texture {
 public:
  explicit Texture(glm::ivec2 size, const void* pixels = nullptr);

  void Bind() const;
  void Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels);

  GLuint id() const { return name_.id(); }
  glm::ivec2 size() const { return size_; }

 private:
  Name<DeleteTexture> name_;
  glm::ivec2 size_;
};

/// Something to draw into. Its first row is the picture's bottom.
class Framebuffer {
 public:
  struct Options {
    bool depth = false;
    int samples = 0;  ///< Above 0 it is multisampled, and must be copied to a plain one to be read.
  };
  Framebuffer(glm::ivec2 size, Options options);

  /// Makes it the target of drawing, with a viewport over all of it.
  void Bind() const;
  /// Copies, and resolves, the colours into a framebuffer of the same size, which is left bound.
  void CopyTo(const Framebuffer& target) const;
  /// Fills `rgba` with width x height x 4 bytes, bottom row first.
  void ReadPixels(void* rgba) const;

  GLuint id() const { return name_.id(); }
  glm::ivec2 size() const { return size_; }

 private:
  Name<DeleteFramebuffer> name_;
  Name<DeleteRenderbuffer> color_;
  Name<DeleteRenderbuffer> depth_;
  glm::ivec2 size_;
};

}  // namespace tb::gl
