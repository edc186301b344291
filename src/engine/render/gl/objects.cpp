#include "engine/render/gl/objects.h"

#include <fmt/core.h>
#include <malloc.h>

#include <utility>

#include "engine/host/display.h"
#include "engine/render/texture_ledger.h"
#include "engine/scene/world.h"

namespace engine::gl {
namespace {

bool compiled_since_release = false;

void attach(GLuint program, GLenum stage, std::string_view source) {
  const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* text = whole.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 1024> reason{};
  glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
  throw DisplayError(fmt::format("a shader does not compile: {}", reason.data()));
}

// GL takes a place in the bound buffer in the guise of a pointer.
const void* in_buffer(size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): GL wants it
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment) : id_(glCreateProgram()) {
  compiled_since_release = true;
  attach(id_, GL_VERTEX_SHADER, vertex);
  attach(id_, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> reason{};
  glGetProgramInfoLog(id_, reason.size(), nullptr, reason.data());
  throw DisplayError(fmt::format("a shader does not link: {}", reason.data()));
}

Program::~Program() { glDeleteProgram(id_); }

// The software renderer's compiler holds several megabytes of built-in functions from the first shader on, which
// come back in a few milliseconds when a later program needs them. Most programs are made in the first frames.
void Program::release_compiler() {
  if (!std::exchange(compiled_since_release, false)) return;
  glReleaseShaderCompiler();
  // What it held lies scattered through the heap, which would keep it as the process's memory.
  malloc_trim(0);
}

GLint Program::location(const char* name) {
  const auto [entry, is_new] = locations_.try_emplace(name);
  if (is_new) entry->second = glGetUniformLocation(id_, name);
  return entry->second;
}

Texture::Texture(std::string_view name, glm::ivec2 size, const void* pixels)
    : ledger_entry_(service<TextureLedger>().add(std::string(name), size_t{4} * size.x * size.y)) {
  glGenTextures(1, &id_);
  bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  if (pixels) return;

  // Left to the driver, its pixels could be anything. Cleared a few rows at a time, a large one needs no clear copy
  // of its whole size.
  constexpr int kRows = 16;
  const std::vector<Pixel> clear(size_t(size.x) * std::min(size.y, kRows), Pixel(0));
  for (int y = 0; y < size.y; y += kRows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(kRows, size.y - y), GL_RGBA, GL_UNSIGNED_BYTE,
                    clear.data());
  }
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::repeat() {
  bind();
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
}

void Texture::write(glm::ivec2 corner, const Bitmap& bitmap) {
  bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void Texture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  for (GLuint location = 0; const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT, GLsizei(stride),
                          in_buffer(attribute.offset));
  }
}

Geometry::~Geometry() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void Geometry::upload(const void* data, size_t bytes, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, usage);
}

void Geometry::set_indices(const std::vector<uint32_t>& indices, GLenum usage) {
  if (!indices_) glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), usage);
}

void Geometry::draw(size_t first, size_t count) const {
  if (count == 0) return;
  glBindVertexArray(array_);
  if (!indices_) return glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, in_buffer(first * sizeof(uint32_t)));
}

}  // namespace engine::gl
