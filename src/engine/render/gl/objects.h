// OpenGL ES 3 objects that free themselves. Make them only while drawing, and keep them in a component or in a world
// service first asked for while drawing: those end before the context does.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string_view>

#include "engine/widgets/bitmap.h"

namespace engine::gl {

class Program {
 public:
  // The sources follow "#version 300 es" and a default precision. Throws DisplayError.
  Program(std::string_view vertex, std::string_view fragment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void use() const { glUseProgram(id_); }

  // After a frame: if it made a program, the driver may free its shader compiler until the next one is made.
  static void release_compiler();

  // For the program in use. The name is a literal; one that the program lacks is ignored.
  void set(const char* name, int value) { glUniform1i(location(name), value); }
  void set(const char* name, float value) { glUniform1f(location(name), value); }
  void set(const char* name, Vec2 value) { glUniform2fv(location(name), 1, &value.x); }
  void set(const char* name, Vec3 value) { glUniform3fv(location(name), 1, &value.x); }
  void set(const char* name, Vec4 value) { glUniform4fv(location(name), 1, &value.x); }
  void set(const char* name, const Mat4& value) { glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x); }
  void set(const char* name, const Vec4* values, int count) { glUniform4fv(location(name), count, &values->x); }

 private:
  GLint location(const char* name);

  GLuint id_;
  std::map<const char*, GLint> locations_;
};

// RGBA, filtered and clamped. Making or writing one binds it to unit 0.
class Texture {
 public:
  // The name is for memory reports. Without pixels it starts clear.
  Texture(std::string_view name, glm::ivec2 size, const void* pixels = nullptr);
  Texture(std::string_view name, const Bitmap& bitmap) : Texture(name, bitmap.size, bitmap.pixels.data()) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  void repeat();  // instead of clamping
  void write(glm::ivec2 corner, const Bitmap& bitmap);
  void bind(int unit = 0) const;
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  std::shared_ptr<const void> ledger_entry_;
};

// Vertices of one layout, with optional indices.
class Geometry {
 public:
  struct Attribute {
    int components;
    GLenum type;  // whole-number types are read as 0..1, or -1..1
    size_t offset;
  };

  // The attributes take locations 0, 1, ... in order.
  Geometry(size_t stride, std::initializer_list<Attribute> attributes);
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;
  ~Geometry();

  template <class Vertex>
  void set_vertices(const std::vector<Vertex>& vertices, GLenum usage = GL_STATIC_DRAW) {
    upload(vertices.data(), vertices.size() * sizeof(Vertex), usage);
  }
  void set_indices(const std::vector<uint32_t>& indices, GLenum usage = GL_STATIC_DRAW);

  // Triangles, from a run of the indices when it has any, else of the vertices.
  void draw(size_t first, size_t count) const;

 private:
  void upload(const void* data, size_t bytes, GLenum usage);

  GLuint array_ = 0, vertices_ = 0, indices_ = 0;
};

}  // namespace engine::gl
