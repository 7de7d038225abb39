// What is on the screen, and what has gone wrong.
#include <fmt/core.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

/// A button reads what its label does.
std::optional<std::string> FirstTextAtOrBelow(const Node& node) {
  // The node's own text wins; otherwise its children are searched depth first, in order. Inactive
  // children are skipped with all that is below them, so a hidden label is not read in place of
  // the one that shows.
  if (std::optional<std::string> own = TextOf(node)) return own;
  for (const Node& child : node.children()) {
    if (!child.activeSelf()) continue;
    if (std::optional<std::string> text = FirstTextAtOrBelow(child)) return text;
  }
  return std::nullopt;
}

Json TextCommand(Driver& driver, Arguments& arguments) {
  const std::string_view target = arguments.Rest("a target");
  const Node* node = FirstMatch(driver, target).node;
  // A match without a node fails in the same way as a node without text.
  const std::optional<std::string> text = node ? FirstTextAtOrBelow(*node) : std::nullopt;
  if (!text) throw Failure(fmt::format("{} shows no text", target));
  return *text;
}

/// Left, top, width and height, in pixels from the top left.
Json PixelRect(const PhoneShape& phone, const Rect& rect) {
  // The top edge is max.y because y grows upwards on screen, while pixels count downwards. The
  // size is the distance between two converted corners, which makes both numbers positive.
  const Vec2 topLeft = phone.ToPixel({rect.min.x, rect.max.y});
  const Vec2 size = phone.ToPixel({rect.max.x, rect.min.y}) - topLeft;
  return {std::lround(topLeft.x), std::lround(topLeft.y), std::lround(size.x), std::lround(size.y)};
}

Json TreeCommand(Driver& driver, Arguments&) {
  Json tree = Json::array();
  for (const auto& [node, rect] : VisibleNodes()) {
    Json entry = {{"path", node->path()}, {"rect", PixelRect(driver.phone(), rect)}};
    // Entries carry "text" and "handler" only when there is something to put there. Several
    // handlers are joined by single spaces in one string.
    if (const std::optional<std::string> text = TextOf(*node)) entry["text"] = *text;
    std::string handlers;
    for (const std::string& handler : HandlersOf(*node)) handlers += (handlers.empty() ? "" : " ") + handler;
    if (!handlers.empty()) entry["handler"] = handlers;
    tree.push_back(std::move(entry));
  }
  return tree;
}

Json ProblemsCommand(Driver&, Arguments&) {
  // The regular look at the texts comes only every few frames and after a command, so one is made
  // here to include what shows right now.
  ReportTextProblems();
  return Problems::Take();
}

}  // namespace

void AddInspectCommands(Driver& driver) {
  driver.commands.insert({{"text", TextCommand}, {"tree", TreeCommand}, {"problems", ProblemsCommand}});
}

}  // namespace tb::driver
