#include "core/low/fine.h"

// #include "core/high/high.h" in a comment is no include
  #  include <core/high/high.h>
