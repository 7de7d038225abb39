// A shipped XML file that can say on which line an element stands.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace tb {

class XmlFile {
 public:
  /// `file` is relative to the data folder. Throws AssetError when it is absent or not well formed.
  explicit XmlFile(std::string file);

  const std::string& name() const { return name_; }
  pugi::xml_node root() const { return document_.document_element(); }
  int LineOf(pugi::xml_node element) const;
  [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

 private:
  std::string name_;
  std::vector<std::ptrdiff_t> lineStarts_{0};
  pugi::xml_document document_;
};

}  // namespace tb
