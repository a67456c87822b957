// A reply to the second request client.

#include "fuzz/request_reply.h"
#include "net/velkor_json_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AnswerRequest<Velkor::JsonManager, Velkor::JsonOperation>(data, size);
  return 0;
}
