#pragma once

#include "content/levels/workbench.h"

/// One builder for each `Tool`. It returns what goes on the tray.
namespace molarkit::content {

// cleaning_tools.cpp
Items AddToothbrush(Workbench& bench);
Items AddScaler(Workbench& bench);
Items AddPlaqueSpray(Workbench& bench);
Items AddFloss(Workbench& bench);
Items AddBreathSpray(Workbench& bench);
Items AddSuctionTube(Workbench& bench);

// mending_tools.cpp
Items AddFirstDrill(Workbench& bench);
Items AddSecondDrill(Workbench& bench);
Items AddPasteBowl(Workbench& bench);
Items AddLamp(Workbench& bench);
Items AddCreamTube(Workbench& bench);
Items AddPolisher(Workbench& bench);
Items AddComposite(Workbench& bench);
Items AddShaper(Workbench& bench);
Items AddChipLamp(Workbench& bench);
/// The pooled spot that the cream tube squeezes out.
void AddCreamSpotResource();

// pulling_tools.cpp
Items AddTweezers(Workbench& bench);
Items AddSyringe(Workbench& bench);
Items AddForceps(Workbench& bench);
Items AddNewTeeth(Workbench& bench);

// scan_tools.cpp: the probe brings the close-up that the others work in.
Items AddProbe(Workbench& bench);
Items AddLancet(Workbench& bench);
Items AddCotton(Workbench& bench);
Items AddGumSpray(Workbench& bench);

// magnifier_tools.cpp: each magnifier brings the close-up that the others work in.
Items AddTongueMagnifier(Workbench& bench);
Items AddScraper(Workbench& bench);
Items AddBlisterSwab(Workbench& bench);
Items AddMouthMagnifier(Workbench& bench);
Items AddGumSwab(Workbench& bench);

// braces.cpp
Items AddBrackets(Workbench& bench);
Items AddArchBraces(Workbench& bench);

}  // namespace molarkit::content
