// The drawn content of the main object before it exists: its child controls in paint order,
// bottom first, as the screen builders made them.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::screens {

struct MainDrawing {
  std::vector<std::unique_ptr<platform::DisplayObject>> layers;

  template <class T>
  T& add(std::unique_ptr<T> layer) {
    T& ref = *layer;
    layers.push_back(std::move(layer));
    return ref;
  }
};

}  // namespace qx::screens
