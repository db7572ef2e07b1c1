// Takes the measurements, and prints each figure beside its goal and with what it means.
#pragma once

#include <string_view>

namespace pellumar {

class Report {
 public:
  void Headless();
  void OwnWork();
  void Drawing();
  void Start();

  int MissedGoals() const { return missed_; }

 private:
  void AtLeast(double goal, double figure, std::string_view unit, std::string_view name);
  void AtMost(double goal, double figure, std::string_view unit, std::string_view name);
  void Row(bool met, std::string_view goal, double figure, std::string_view unit, std::string_view name);

  int missed_ = 0;
};

}  // namespace pellumar
