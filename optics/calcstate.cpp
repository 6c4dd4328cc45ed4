#include "calcstate.h"

namespace optics {

CalcState calc;

}
