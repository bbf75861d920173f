#include "core/report/Report.h"

void Report::BRepClick() {}
