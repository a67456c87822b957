#include "engine/core/object.h"

namespace engine {
namespace {
int g_next_id = 1;
}

Object::Object() : id_(g_next_id++), life_(std::make_shared<LifeToken>()) {}
Object::Object(const Object& other)
    : name_(other.name_), id_(g_next_id++), life_(std::make_shared<LifeToken>()) {}
Object::~Object() {
  life_->alive = false;
}

}  // namespace engine
