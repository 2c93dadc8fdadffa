#include "pages/case/CaseDocument.h"
