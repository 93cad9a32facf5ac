#pragma once
#include "core/low/fine.h"
