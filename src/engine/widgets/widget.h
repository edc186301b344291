// What can be put on a Rect: something that paints, sizes the rectangle or arranges its children.
// It gives its node a Rect where there is none. A disabled one does nothing.
#pragma once

#include "engine/widgets/rect.h"

namespace engine {

class Painter;

class Widget : public Component {
 public:
  ~Widget() override;

  Rect& rect() const { return node().get_or_add<Rect>(); }

  virtual float content_width() const { return 0; }
  virtual float content_height(float /*width*/) const { return 0; }
  // True when it has placed the children that do not float.
  virtual bool arrange(Rect& /*own*/) { return false; }
  virtual void paint(Painter& /*painter*/, const Bounds& /*bounds*/) const {}
  // These two apply to the node and all below it.
  virtual float opacity() const { return 1; }
  virtual bool lets_touches_in() const { return true; }

  // A class that overrides this calls it too.
  void wake() override;

 private:
  Handle<Rect> host_;
};

class Graphic : public Widget {
 public:
  Color color;  // a tint, or the colour of text
};

// Fades a whole branch. One that is faded out still takes touches unless told otherwise.
class Group : public Widget {
 public:
  float alpha = 1;
  bool takes_touches = true;

  float opacity() const override { return alpha; }
  bool lets_touches_in() const override { return takes_touches; }
};

}  // namespace engine
