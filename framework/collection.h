#pragma once
// Collection, enumeration and string utilities of the Tarnwick::Basic library.

#include "framework/collection_ops.h"
#include "framework/enum_ops.h"
#include "framework/string_ops.h"

namespace Tarnwick::Basic {

class Collection : public framework_detail::CollectionOps {};

class Enum : public framework_detail::EnumOps {};

class String : public framework_detail::StringOps {};

}  // namespace Tarnwick::Basic
