/*
 * Reads the host settings and joins them with paths into addresses. AWSMain, FileServer and
 * PathOnly pass their setting through Base, which picks the scheme by asking IsLoopbackHost about
 * the part before the first slash.
 */
#include "net/url.h"

#include "platform/settings.h"

namespace {

// Built on first use, so it does not depend on the order of static initialization across files.
const platform::Setting& ApiHost() {
  static const platform::Setting s(URL::kApiHostKey, URL::kDefaultApiHost);
  return s;
}
const platform::Setting& FileHost() {
  static const platform::Setting s(URL::kFileHostKey, URL::kDefaultFileHost);
  return s;
}
const platform::Setting& PathOnlyBase() {
  static const platform::Setting s(URL::kPathOnlyBaseKey, "");
  return s;
}

}  // namespace

bool URL::IsLoopbackHost(std::string_view host) {
  // "[::1]:8080", "::1", "127.0.0.1:8080": the address without its port.
  if (host.starts_with('[')) {
    const size_t end = host.find(']');
    return end != std::string_view::npos && host.substr(1, end - 1) == "::1";
  }
  // Must come before the cut at the first colon, which would leave this address empty.
  if (host == "::1") return true;
  host = host.substr(0, host.find(':'));
  // Exactly four decimal parts of 0 to 255, the first 127.
  int parts = 0;
  for (;;) {
    const size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    // The order matters: stoi runs only on one to three digits, so it cannot throw.
    if (++parts > 4 || part.empty() || part.size() > 3 ||
        part.find_first_not_of("0123456789") != std::string_view::npos ||
        std::stoi(std::string(part)) > 255 || (parts == 1 && part != "127"))
      return false;
    if (dot == std::string_view::npos) return parts == 4;
    host.remove_prefix(dot + 1);
  }
}

std::string URL::Base(std::string_view address) {
  // A scheme given with the host is the host's own choice only where plain
  // http is allowed at all: on this machine.
  for (std::string_view scheme : {"https://", "http://"})
    if (address.starts_with(scheme)) address.remove_prefix(scheme.size());
  // Only numeric loopback addresses count, so "localhost" gets https.
  const std::string_view host = address.substr(0, address.find('/'));
  return (IsLoopbackHost(host) ? "http://" : "https://") + std::string(address);
}

std::string URL::AWSMain() {
  return Base(ApiHost().Get());
}

std::string URL::FileServer() {
  return Base(FileHost().Get()) + "/Pelorin/";
}

std::string URL::Api(std::string_view path) {
  return AWSMain() + std::string(path);
}

std::string URL::PathOnly(std::string_view path) {
  const std::string base = PathOnlyBase().Get();
  return (base.empty() ? base : Base(base)) + std::string(path);
}
