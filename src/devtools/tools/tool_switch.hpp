// Keeps a tool's object hidden until the tool is asked for, by its own switch or by one of its requests.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.hpp"

namespace pellumar {

class ToolSwitch : public Component {
 public:
  Object* tool = nullptr;
  std::vector<const bool*> requests;
  std::function<void()> beforeShowing = [] {};

  bool enabled = false;

 private:
  void Update() override {
    for (const bool* request : requests) enabled |= *request;
    if (enabled && !tool->IsShown()) beforeShowing();
    tool->SetShown(enabled);
  }
};

}  // namespace pellumar
