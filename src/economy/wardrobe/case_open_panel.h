#pragma once

#include <functional>
#include <string>

namespace Customization {

/// The panel that opens a case on the customization screen's behalf. `repeat` opens another of the same
/// case; `result` runs once the dropped item has been granted.
class CaseOpenPanel {
 public:
  virtual ~CaseOpenPanel() = default;
  virtual void Initialize(const std::string& caseId, std::function<void()> repeat,
                          std::function<void()> result) = 0;
};

}  // namespace Customization
