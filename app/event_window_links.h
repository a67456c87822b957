#pragma once
// Gives the event windows stage play's and the stage select's event flags
// and the rival, and adds the guild event window to the house.

void RegisterEventPlayLinks();
