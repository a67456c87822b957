#pragma once
// The hooks that lower folders leave for the ones above them and that only
// the whole game can answer: the town's starter missions and help papers
// for the shop and the screens beside it, the stage banner, and the bar's
// offer-wall entries.
//
//   RegisterGameLinks();   // with the scenes, after every engine reset

void RegisterGameLinks();
