// The computer in the part of a phone.
#pragma once

#include "services/device.hpp"

namespace tb {

class DesktopDevice final : public Device {
 public:
  /// Without `useDesktop`, addresses and copied texts are only noted.
  DesktopDevice(std::string identifier, PlatformKind platform, int osLevel, bool useDesktop);

  const DeviceFacts& facts() const override { return facts_; }
  void OpenUrl(const std::string& address) override;
  void ClipboardSet(const std::string& text) override;
  void Quit() override;

  const std::string& lastOpened() const { return lastOpened_; }
  const std::string& lastCopied() const { return lastCopied_; }

 private:
  DeviceFacts facts_;
  bool useDesktop_;
  std::string lastOpened_;
  std::string lastCopied_;
};

}  // namespace tb
