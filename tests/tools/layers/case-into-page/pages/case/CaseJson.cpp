#include "pages/heatload/HeatLoadInputs.h"
