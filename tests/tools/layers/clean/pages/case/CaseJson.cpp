#include "pages/selection/OperatingPointTable.h"
#include "units/UnitLabels.h"
