// The layers that the screen builders draw into, in paint order, bottom first: each builder
// adds the controls it made, and the main object adopts them all.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::screens {

struct LayerStack {
  std::vector<std::unique_ptr<platform::DisplayObject>> layers;

  // Adds a layer on top of those added before; the reference stays valid while it lives.
  template <class T>
  T& add(std::unique_ptr<T> layer) {
    T& ref = *layer;
    layers.push_back(std::move(layer));
    return ref;
  }
};

}  // namespace qx::screens
