#pragma once
// Cameras that show their own tree only (each UI root's camera). Of its
// layers such a camera draws, and the widgets' events reach, the objects
// below its parent and the objects below no other such camera's parent, so a
// root kept through scene loads never redraws a later scene's root at its
// own scale.
//
//   own_tree::Set(*camera);                       // once, when built
//   if (!own_tree::Shows(*camera, go->transform())) skip(go);

#include <cstdint>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::own_tree {

// Makes `camera` show its own tree only; it stays so until destroyed.
void Set(Camera& camera);
bool IsSet(const Camera& camera);
// Whether `camera` shows `t` by the rule above; any other camera shows all.
bool Shows(const Camera& camera, const Transform& t);
// The parent of the own-tree camera that owns `t` (the nearest on the way
// up, `t` itself included); nullptr below none.
const Transform* RootOf(const Transform& t);
// Changes whenever RootOf may answer otherwise for some transform.
uint64_t Stamp();

}  // namespace engine::own_tree
