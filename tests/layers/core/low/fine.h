#pragma once
#include "core/low/base.h"

#include <vector>
