// Tells the maker where an install came from.
#pragma once

#include <string>

namespace tb {

enum class AppStore { Android, IPhone };

struct AttributionConfig {
  std::string key;
  bool cacheEvents = false;
  AppStore store = AppStore::Android;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Connect(const AttributionConfig& config) = 0;
};

}  // namespace tb
