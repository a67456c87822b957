#pragma once
// A bound on how often one address may do a thing: each address has a
// bucket of `burst` tries that refills at `perMinute` a minute. In memory,
// per process; an empty address (a caller in the same process) is never
// bounded.
//
//   server::RateLimit registrations(600, 600);
//   if (!registrations.Take(address, now)) return Refuse(429, "...");

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimit {
 public:
  RateLimit(double perMinute, double burst) : perSecond_(perMinute / 60), burst_(burst) {}
  // Whether the address may go on, at `now` seconds; counts the try.
  bool Take(const std::string& address, double now);

 private:
  struct Bucket {
    double tries = 0;
    double at = 0;
  };
  static constexpr size_t kMostAddresses = 100000;

  double perSecond_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
