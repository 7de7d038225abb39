/*
 * Wraps OpenGL ES objects: shader programs, buffers, vertex arrays, textures and framebuffers.
 * Constructors create the object and set it up, and failed shaders or an incomplete framebuffer
 * throw std::runtime_error. Most calls bind what they work on and leave it bound, so callers must
 * not count on an earlier binding. Uniforms are the exception: they go to whichever program was
 * last put to use.
 */
#include "engine/draw/gl.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tb::gl {
namespace {

// GLSL wants the version before anything else, so shader bodies must not bring their own.
constexpr std::string_view kShaderPreamble = "#version 300 es\nprecision highp float;\n";

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
  GLuint id = 0;
  generate(1, &id);
  return id;
}

std::string InfoLog(GLuint id, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  // Longer logs are cut to 1023 characters and the closing zero.
  std::array<GLchar, 1024> log{};
  read(id, log.size(), nullptr, log.data());
  return log.data();
}

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = std::string(kShaderPreamble).append(body);
  const GLchar* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on until its program goes.

  // The shader can still be asked after its deletion because the program holds it.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled)
    throw std::runtime_error("a shader does not compile: " + InfoLog(shader, glGetShaderInfoLog));
}

// Attaches to the framebuffer bound at the time, so the caller binds its own first and keeps the
// returned name for as long as it draws there.
Name<DeleteRenderbuffer> AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  Name<DeleteRenderbuffer> buffer(Generate(glGenRenderbuffers));
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  return buffer;
}

}  // namespace

void DeleteProgram(GLuint id) { glDeleteProgram(id); }
void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void DeleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
  AttachShader(name_.id(), GL_VERTEX_SHADER, vertexSource);
  AttachShader(name_.id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name_.id());

  GLint linked = GL_FALSE;
  glGetProgramiv(name_.id(), GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("shaders do not link: " + InfoLog(name_.id(), glGetProgramInfoLog));
}

void Program::Use() const { glUseProgram(name_.id()); }
// Gives -1 for a name that the linked program does not use, and setting a uniform at -1 does
// nothing.
GLint Program::Uniform(const char* name) const { return glGetUniformLocation(name_.id(), name); }

void SetUniform(GLint location, int value) { glUniform1i(location, value); }
void SetUniform(GLint location, float value) { glUniform1f(location, value); }
void SetUniform(GLint location, glm::vec2 value) { glUniform2fv(location, 1, &value.x); }
void SetUniform(GLint location, glm::vec3 value) { glUniform3fv(location, 1, &value.x); }
void SetUniform(GLint location, glm::vec4 value) { glUniform4fv(location, 1, &value.x); }
void SetUniform(GLint location, const glm::mat4& value) {
  // Not transposed, since glm stores matrices column by column as GL does.
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

Buffer::Buffer(GLenum target) : target_(target), name_(Generate(glGenBuffers)) {}

void Buffer::Bind() const { glBindBuffer(target_, name_.id()); }

void Buffer::Upload(std::span<const std::byte> bytes, GLenum usage) {
  Bind();
  glBufferData(target_, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array_(Generate(glGenVertexArrays)) {
  // The array must be bound first: it records the index buffer and, with each attribute pointer,
  // the vertex buffer bound at that moment.
  glBindVertexArray(array_.id());
  vertices_.Bind();
  indices_.Bind();
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Locations count up from 0 in the order of the list, which the vertex shader must match.
    // Types other than float are normalised, so an unsigned byte of 255 arrives as 1.0.
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::SetVertices(std::span<const std::byte> vertices, GLenum usage) {
  vertices_.Upload(vertices, usage);
}

void Geometry::SetIndices(std::span<const GLuint> indices, GLenum usage) {
  // The index binding belongs to the bound vertex array. Without this line the upload would put
  // these indices into another geometry's array.
  glBindVertexArray(array_.id());
  indices_.Upload(std::as_bytes(indices), usage);
  indexCount_ = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(array_.id());
  // GL wants the start in bytes: index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
}

Texture::Texture(glm::ivec2 size, const void* pixels) : name_(Generate(glGenTextures)), size_(size) {
  Bind();
  // Fixes the size for good, with one level. Without `pixels` the contents are undefined until an
  // upload.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (pixels) Upload({0, 0}, size, pixels);
}

void Texture::Bind() const { glBindTexture(GL_TEXTURE_2D, name_.id()); }

void Texture::Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
  Bind();
  // The pixels must be tightly packed rows, four bytes each, and the rectangle must lie within the
  // texture.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Framebuffer::Framebuffer(glm::ivec2 size, Options options) : name_(Generate(glGenFramebuffers)), size_(size) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Colour and depth share this one count, because a framebuffer with differing counts is
  // incomplete.
  const int samples = std::min(options.samples, maxSamples);

  glBindFramebuffer(GL_FRAMEBUFFER, name_.id());
  color_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  if (options.depth) depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("OpenGL cannot draw a picture of " + std::to_string(size.x) + "x" +
                             std::to_string(size.y));
  }
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, name_.id());
  // The viewport does not follow the framebuffer by itself, so it is set with every binding.
  glViewport(0, 0, size_.x, size_.y);
}

void Framebuffer::CopyTo(const Framebuffer& target) const {
  // Binding the target sets it for both drawing and reading, so the reading side is switched to
  // this one afterwards. In the other order the target would be copied onto itself.
  target.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name_.id());
  // Copying from a multisampled framebuffer to a plain one merges the samples.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::ReadPixels(void* rgba) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name_.id());
  // Fills size.x * size.y * 4 bytes, bottom row first. OpenGL ES refuses this on a multisampled
  // framebuffer, which has to go through CopyTo first.
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace tb::gl
