// The docking controls: dock areas, dockable widgets and what a saved layout keeps of them.
#pragma once

#include "WidgetBackup.h"
#include "vgControl.h"
#include "vgDockArea.h"
#include "vgDockTitleBar.h"
#include "vgDockableWidget.h"
#include "vgSplitter.h"
#include "vgTypes.h"
