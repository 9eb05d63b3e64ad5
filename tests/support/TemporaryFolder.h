#pragma once

#include "driver/TemporaryFolder.h"

using driver::TemporaryFolder;
