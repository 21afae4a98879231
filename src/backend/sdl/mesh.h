#pragma once

#include <SDL.h>

#include <vector>

#include "engine/geometry.h"

namespace backend::sdl {

// Triangles for SDL_RenderGeometry, built in an object's local units and
// mapped through its transform, so rotation and uneven scale are exact.
// The buffers are kept between frames to avoid allocating while drawing.
class Mesh {
 public:
  void clear();
  bool empty() const { return indices_.empty(); }

  // The box as two triangles, texture coordinates 0..1 over it.
  void quad(const engine::Affine& m, const engine::RectF& box, SDL_Color c);
  // The same textured quad cut into cells of at most maxPixels on a side:
  // SDL 2.26's software renderer crashes on large textured triangles.
  void tiledQuad(const engine::Affine& m, const engine::RectF& box, SDL_Color c,
                 double maxPixels = 256);
  // A filled box with rounded corners (a triangle fan).
  void roundedRect(const engine::Affine& m, const engine::RectF& box, double radius, SDL_Color c);
  // A stroke of the given width centred on the box's outline.
  void ring(const engine::Affine& m, const engine::RectF& box, double radius, double width,
            SDL_Color c);
  // A straight band from a to b.
  void line(const engine::Affine& m, engine::Point a, engine::Point b, double width, SDL_Color c);

  // Draws and empties the mesh.
  void flush(SDL_Renderer* r, SDL_Texture* texture);

 private:
  void perimeter(const engine::RectF& box, double radius, int segments);
  int vertex(const engine::Affine& m, engine::Point p, SDL_Color c, float u = 0, float v = 0);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<engine::Point> outline_, inner_;
};

// Corner segments for a radius of r local units drawn through m.
int cornerSegments(const engine::Affine& m, double r);

}  // namespace backend::sdl
