// A reply to the main request client.

#include "fuzz/request_reply.h"
#include "net/json_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AnswerRequest<JsonManager, JsonOperation>(data, size);
  return 0;
}
