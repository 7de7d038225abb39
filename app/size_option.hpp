// The --size option, which the game and its driver share. For a program's main.cpp only: CLI11 is heavy.
#pragma once

#include <CLI/CLI.hpp>

#include "engine/platform/phone_shape.hpp"

namespace tb {

template <class Size>
void AddSizeOption(CLI::App& program, Size& size) {
  const auto read = [&size](const std::string& text) {
    const std::optional<glm::ivec2> parsed = ParseWindowSize(text);
    if (!parsed)
      throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from 90 to 4096");
    size = *parsed;
  };
  program.add_option_function<std::string>("--size", read, "The window's size in pixels")->type_name("WxH");
}

}  // namespace tb
