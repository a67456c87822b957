#pragma once
// The building shop's scene objects for "Cage": the shop window with its
// kitchen, table and decoration tabs, the row template, the confirmation and
// the shared buy window its rows buy through.
//
//   ShopWindow* shop = shop_window_scene::Build(ui, createFurniture, prompt);

#include "engine/core/game_object.h"

class BuyCheckWindow;
class CreateFurniture;
class ShopWindow;

namespace shop_window_scene {

ShopWindow* Build(engine::GameObject* uiRoot, CreateFurniture* builder, BuyCheckWindow* prompt);

}  // namespace shop_window_scene
