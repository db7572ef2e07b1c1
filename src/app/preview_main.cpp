// pellumar-preview: reads one picture description a line (see devtools/preview/studio.hpp), writes each
// picture, and answers with its draw calls and triangles.
#include <iostream>
#include <string>

#include "devtools/preview/studio.hpp"
#include "platform/core/log.hpp"

int main() {
  pellumar::Studio studio;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (line.empty()) continue;
    const auto stats = studio.Shoot(pellumar::JsonValue::Parse(line, fmt::format("line {}", number)));
    std::cout << fmt::format(R"({{"draw_calls": {}, "triangles": {}}})", stats.drawCalls, stats.triangles)
              << std::endl;
  }
}
