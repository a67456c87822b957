/*
 * Reads saved values through the store object, falling back when there is none. Each load asks
 * Store() afresh and tests the pointer before use. Without a store, the loads that take a default
 * return it, and the others return an empty, null or zero value.
 */
#include "framework/data_facades.h"

namespace Tarnwick::Basic::Data {

// The leading :: in the bodies names the global Keelstore; plain Keelstore would mean this facade
// class.
bool Keelstore::LoadBool(const std::string& key, bool defaultValue) {
  ::Keelstore* s = Store();
  return s ? s->ReadBool(key, defaultValue) : defaultValue;
}
int Keelstore::LoadInt(const std::string& key, int defaultValue) {
  ::Keelstore* s = Store();
  return s ? s->ReadInt(key, defaultValue) : defaultValue;
}
float Keelstore::LoadFloat(const std::string& key, float defaultValue) {
  ::Keelstore* s = Store();
  return s ? s->ReadFloat(key, defaultValue) : defaultValue;
}
std::string Keelstore::LoadString(const std::string& key) {
  ::Keelstore* s = Store();
  return s ? s->ReadString(key) : std::string();
}
std::optional<Keelstore::Bytes> Keelstore::LoadBytes(const std::string& key) {
  ::Keelstore* s = Store();
  // An unset optional, not an empty array, marks the absent store.
  return s ? s->ReadBytes(key) : std::nullopt;
}
std::unique_ptr<Texture2D> Keelstore::LoadTexture(const std::string& key) {
  ::Keelstore* s = Store();
  return s ? s->ReadTexture2D(key) : nullptr;
}
engine::Vector2 Keelstore::LoadVector2(const std::string& key) {
  ::Keelstore* s = Store();
  return s ? s->ReadVector2(key) : engine::Vector2::zero();
}
engine::Vector3 Keelstore::LoadVector3(const std::string& key) {
  ::Keelstore* s = Store();
  return s ? s->ReadVector3(key) : engine::Vector3::zero();
}
engine::Vector4 Keelstore::LoadVector4(const std::string& key) {
  ::Keelstore* s = Store();
  return s ? s->ReadVector4(key) : engine::Vector4::zero();
}

void Keelstore::LogSaved(const std::string& key, const std::string& text) {
  // Only writes the log, with the key and the text on separate lines.
  Debug::Log("Key : " + key + "\nSave : " + text);
}

}  // namespace Tarnwick::Basic::Data
