#pragma once
// The shop's answers to the shell's hooks (settings load, ad switches, the
// grant counts and upload keys, the diamond packs, the bar's switches) and
// its windows in the house.
//
//   RegisterShopLinks();   // with the scenes, after every engine reset

void RegisterShopLinks();
