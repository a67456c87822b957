#pragma once
// A counting global allocator for one bench program: every operator new
// adds to the two counters. Include it from exactly one source file of the
// program (it defines the replacement operators).
//
//   const uint64_t before = bench::Allocations();
//   engine::Engine::Step();
//   const uint64_t made = bench::Allocations() - before;

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<uint64_t> g_allocs{0};
inline std::atomic<uint64_t> g_bytes{0};
inline uint64_t Allocations() {
  return g_allocs.load(std::memory_order_relaxed);
}
inline uint64_t AllocatedBytes() {
  return g_bytes.load(std::memory_order_relaxed);
}
}  // namespace bench

namespace {
void* Allocate(std::size_t n) {
  bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
  bench::g_bytes.fetch_add(n, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
  bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
  bench::g_bytes.fetch_add(n, std::memory_order_relaxed);
  std::size_t align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
  return Allocate(n);
}
void* operator new[](std::size_t n) {
  return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
  return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return AllocateAligned(n, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
