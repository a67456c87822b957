#include "engine/core/object.h"

#include <cstddef>
#include <new>

namespace engine {
namespace {
int g_next_id = 1;

// Every object and component has a token, and a scene makes and frees
// thousands of them at once: freed blocks are kept for the next ones. The
// list holds at most the most tokens ever alive at once in this thread.
template <class T>
struct TokenAllocator {
  using value_type = T;
  TokenAllocator() = default;
  template <class U>
  TokenAllocator(const TokenAllocator<U>&) {}  // NOLINT: rebinding is implicit

  struct FreeBlock {
    FreeBlock* next;
  };
  static FreeBlock*& FreeList() {
    thread_local FreeBlock* head = nullptr;
    return head;
  }
  static constexpr size_t kBlock = sizeof(T) > sizeof(FreeBlock) ? sizeof(T) : sizeof(FreeBlock);
  static constexpr size_t kAlign = alignof(T) > alignof(FreeBlock) ? alignof(T)
                                                                   : alignof(FreeBlock);

  T* allocate(size_t n) {
    FreeBlock*& head = FreeList();
    if (n != 1 || !head)
      return static_cast<T*>(::operator new(n* kBlock, std::align_val_t(kAlign)));
    FreeBlock* b = head;
    head = b->next;
    return reinterpret_cast<T*>(b);
  }
  void deallocate(T* p, size_t n) {
    if (n != 1) {
      ::operator delete(p, std::align_val_t(kAlign));
      return;
    }
    auto* b = reinterpret_cast<FreeBlock*>(p);
    b->next = FreeList();
    FreeList() = b;
  }
  template <class U>
  bool operator==(const TokenAllocator<U>&) const {
    return true;
  }
};

std::shared_ptr<LifeToken> NewToken() {
  return std::allocate_shared<LifeToken>(TokenAllocator<LifeToken>());
}
}  // namespace

Object::Object() : id_(g_next_id++), life_(NewToken()) {}
Object::Object(const Object& other) : name_(other.name_), id_(g_next_id++), life_(NewToken()) {}
Object::~Object() {
  life_->alive = false;
}

}  // namespace engine
