#include "platform/scene/component.hpp"

#include "platform/scene/scene.hpp"

namespace pellumar {

Component::~Component() { StopSequences(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_ || IsDestroyed()) return;
  enabled_ = enabled;
  if (!enabled) StopSequences();
  Refresh();
}

void Component::Remove() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  Scene::Current().removedComponents_.push_back(this);
  Refresh();
}

SequenceId Component::Run(Sequence sequence) {
  if (IsDestroyed() || !owner_->IsActive()) return SequenceId::None;
  return Scene::Current().scheduler_.Start(std::move(sequence), *this);
}

void Component::Stop(SequenceId id) {
  const auto run = std::find_if(runs_.begin(), runs_.end(), [id](SequenceRun* run) { return run->id == id; });
  if (run == runs_.end()) return;
  (*run)->owner = nullptr;
  runs_.erase(run);
}

void Component::StopSequences() {
  for (SequenceRun* run : runs_) run->owner = nullptr;
  runs_.clear();
}

// Brings the component in line with its object. Any callback may show, hide or destroy anything, this
// component included, so the state is read again after each, and calling this twice does no harm.
void Component::Refresh() {
  const auto present = [this] { return owner_->IsActive() && !IsDestroyed(); };
  if (present() && !std::exchange(created_, true)) OnCreate();
  if (!present()) StopSequences();

  const bool run = enabled_ && present();
  if (run == running_) return;
  running_ = run;
  Scene::Current().SetRunning(*this, run);
  if (run) {
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace pellumar
