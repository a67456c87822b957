#pragma once
// Shared start-up of the fuzz targets: a scratch data directory, a quiet log
// with the development log switch on (so log text is built and masked), and
// a fresh engine per input, or once for a target that resets what its
// inputs change itself.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/debug.h"

namespace fuzz {

// The scratch directory and the quiet log, once per process.
inline void Prepare() {
  static const bool started = [] {
    // In memory where the machine has it: every input opens and writes the
    // preferences and the record, which on a disk costs more than the
    // reading under test.
    char inMemory[] = "/dev/shm/pelorin_fuzz_XXXXXX";
    char onDisk[] = "/tmp/pelorin_fuzz_XXXXXX";
    if (const char* dir = mkdtemp(inMemory) ? inMemory : mkdtemp(onDisk))
      setenv("PELORIN_DATA_DIR", dir, 1);
    engine::log::SetEcho(false);
    engine::log::SetCapture(false);
    return true;
  }();
  (void)started;
}

// A fresh engine for the input.
inline void Start() {
  Prepare();
  engine::Engine::Reset();
  Debug::set_isDebugBuild(true);
}

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A file below the scratch data directory holding the bytes.
std::string WriteScratch(const std::string& name, const std::string& bytes);

}  // namespace fuzz
